#pragma once

#include "Games/Tessel/Scripts/Level/ViewMetrics.h"

namespace Platform {
class Camera;
}

namespace TesselGame {

// The view of the running screen: its size, and the half-height of the camera that shows the
// board. Off the play screen no camera shows a board and the default stands in; the masks are
// chosen by the screen's size alone, so a level first dealt from the level map gets those of
// the player's own screen class.
ViewMetrics RunningView(const Platform::Camera* camera = nullptr);

}  // namespace TesselGame
