#pragma once

#include "Colour.h"
#include "CookOutput.h"
#include "Image.h"

namespace TesselCook {

// A plump five-pointed star with rounded tips, lit from above.
Image DrawStar(int size, Colour light, Colour dark, Colour edge);

// The win popup's "Images/Icons/Icons/Stars/Basic/MirelStar-(Soft)Yellow" and "-(Soft)Gray",
// and the level map's smaller "Images/Icons/Icons/Stars/Level/MirelStar-Yellow" and "-Gray".
void CookStars(CookOutput& output);

}  // namespace TesselCook
