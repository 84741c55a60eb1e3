#pragma once

#include "CookOutput.h"

namespace TesselCook {

// Popups and small controls: "Images/UI/Popup/Panel" and "Ribbon", "Images/UI/Toast/Panel",
// the slider's "Images/UI/Controls/SliderTrack", "SliderFill" and "SliderHandle", and the
// toggle's "ToggleBox" and "ToggleCheck".
void CookPanels(CookOutput& output);

}  // namespace TesselCook
