#pragma once

namespace TesselGame {

// Makes the scene-change behaviours known to layouts under their class names: transition
// requesters for buttons and the opening label's StageOpening. The app calls it once at
// start-up.
void RegisterSceneComponents();

}  // namespace TesselGame
