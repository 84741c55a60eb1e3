#pragma once

namespace TesselGame {

// What the board geometry and the choice of level masks need of the screen that shows a board:
// the half-height of its camera in world units and the screen's size in pixels. Whoever shows a
// board passes the view it has; the default stands for a typical phone held upright.
struct ViewMetrics {
    float orthographicSize = 5.0f;
    int screenWidth = 1080;
    int screenHeight = 2340;

    // Width over height, in single precision.
    float AspectRatio() const {
        return static_cast<float>(screenWidth) / static_cast<float>(screenHeight);
    }
};

}  // namespace TesselGame
