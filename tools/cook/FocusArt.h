#pragma once

#include "CookOutput.h"

namespace TesselCook {

// "Images/UI/Controls/FocusRing": the frame that shows the keyboard's focus on a control and its
// cursor on a tile (nine-slice, the middle empty).
void CookFocusRing(CookOutput& output);

}  // namespace TesselCook
