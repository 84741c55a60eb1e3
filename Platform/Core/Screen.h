#pragma once

namespace Platform {

// The emulated phone screen in pixels. The desktop window shows it scaled; input and drawing
// work in its pixels.
class Screen {
public:
    struct Size {
        int width = 0;
        int height = 0;
        bool operator==(const Size&) const = default;
    };

    static constexpr int DefaultWidth = 1080;
    static constexpr int DefaultHeight = 2340;

    static int width();
    static int height();
    // Sizes below one pixel are raised to one.
    static void SetSize(int width, int height);

    // The phone screen a display of this size shows. The game is laid out for a phone held
    // upright only, so a display wider than tall is taken for a phone turned on its side: it
    // shows the same phone upright, at the display's full height and letterboxed across its
    // width. Turning the phone back and forth thus keeps the screen's shape, and with it the
    // set of levels chosen from that shape. No screen is wider than a tablet's 3:4, the widest
    // the layouts are made for (a window nearly square gets 3:4), and a very wide display, turned,
    // gives one no narrower than the default phone's.
    static Size Upright(int width, int height);
};

}  // namespace Platform
