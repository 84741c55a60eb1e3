#pragma once

namespace Platform {

// The emulated phone screen in pixels. The desktop window shows it scaled; input and drawing
// work in its pixels.
class Screen {
public:
    static constexpr int DefaultWidth = 1080;
    static constexpr int DefaultHeight = 2340;

    static int width();
    static int height();
    // Sizes below one pixel are raised to one.
    static void SetSize(int width, int height);
};

}  // namespace Platform
