#pragma once

#include "CookOutput.h"

namespace TesselCook {

// Full-screen backgrounds at half the 1080 x 2340 design size (540 x 1170), stretched by the
// game: "Images/UI/Backgrounds/Game" (the play screen), "Home" and "Map" (the level map).
void CookBackgrounds(CookOutput& output);

}  // namespace TesselCook
