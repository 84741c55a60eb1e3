#pragma once

#include "Platform/Base/Math.h"

namespace Platform {

// Where the emulated phone screen sits inside a window of another shape: scaled to fit whole,
// centred, with bars on the two spare sides.
struct Letterbox {
    // The screen's rectangle in the area, x and y from the top left.
    static Rect Fit(float screenWidth, float screenHeight, float areaWidth, float areaHeight);
    // A point of the area (origin top left) in screen pixels (origin bottom left). Points on the
    // bars map outside the screen.
    static Vector2 AreaToScreen(Vector2 areaPoint, float screenWidth, float screenHeight,
                                float areaWidth, float areaHeight);
};

}  // namespace Platform
