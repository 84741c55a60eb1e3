#pragma once

namespace TesselGame {

// Makes the shared behaviours known to layouts under their class names. The app calls it once
// at start-up.
void RegisterCommonComponents();

}  // namespace TesselGame
