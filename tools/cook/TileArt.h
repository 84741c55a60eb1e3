#pragma once

#include "CookOutput.h"
#include "Image.h"

namespace TesselCook {

// The tile's base, light grey so that the board's tint colours it, with a soft bevel and shadow.
Image DrawTile(int size);
// The selection mark drawn over a tile's animal: a bright ring and a gloss that leave the animal
// in view.
Image DrawBubble(int size);

// "Images/Icons/Game/Tile/MirelTile" and "Images/Icons/Game/Blocks/MirelBubble".
void CookTile(CookOutput& output);

}  // namespace TesselCook
