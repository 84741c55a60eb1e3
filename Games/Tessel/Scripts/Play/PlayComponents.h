#pragma once

namespace TesselGame {

// Makes the play screen's behaviours known to layouts under their class names. The app calls it
// once at start-up.
void RegisterPlayComponents();

}  // namespace TesselGame
