#pragma once

namespace TesselGame {

// Makes the popups' behaviours known to layouts under their class names. The app calls it once
// at start-up.
void RegisterPopupComponents();

}  // namespace TesselGame
