#pragma once

#include "CookOutput.h"

namespace TesselCook {

// The play screen's frame: "Images/UI/Game/HeaderBar" and "ToolBar" (nine-slice panels),
// "KindSlot" (the frame of an animal goal in the header), "TimerRing" with its "TimerRingTrack"
// and "TimerFace", and the "Pause" button.
void CookHud(CookOutput& output);

}  // namespace TesselCook
