#pragma once

namespace TesselGame {

// What the board geometry needs of the play scene: the half-height of the main camera in world
// units and the screen's size in pixels. The play screen supplies a source that reads the live
// camera and screen; the default stands for a typical phone held upright.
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
