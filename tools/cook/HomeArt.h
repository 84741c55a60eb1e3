#pragma once

#include "CookOutput.h"
#include "EmojiFont.h"
#include "Image.h"

namespace TesselCook {

// The title of the home screen: the letters of the game's name on six tilted tiles of the
// board, each its own colour.
Image DrawWordmark();
// A meadow of rolling hills with flowers, for the animals of the home screen to stand on.
Image DrawMeadow();

// "Images/UI/Home/Title", "Images/UI/Home/Meadow" and the large animals of the home screen,
// "Images/UI/Home/Animals/<kind>".
void CookHome(const EmojiFont& font, CookOutput& output);

}  // namespace TesselCook
