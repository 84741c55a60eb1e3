#pragma once

#include <vector>

#include "CookOutput.h"
#include "EmojiFont.h"
#include "Image.h"

namespace TesselCook {

// The sizes a desktop menu asks for, in pixels.
inline const std::vector<int> AppIconSizes = {48, 128, 256};

// The sizes a phone's home screen and a web page's manifest ask for.
inline const std::vector<int> WebIconSizes = {192, 512};

// The program's icon in desktop menus: two board tiles of one animal joined by the link line, on
// the play screen's teal.
Image DrawAppIcon(const EmojiFont& font, int size);

// "<size>x<size>/apps/tessel" for every size of AppIconSizes, as an icon theme lays them out.
void CookAppIcons(const EmojiFont& font, CookOutput& output);

// "icon-<size>" for every size of WebIconSizes, for the web page.
void CookWebIcons(const EmojiFont& font, CookOutput& output);

}  // namespace TesselCook
