#pragma once

#include <string>

namespace Platform {

// The phone screen at its full size as a PNG, drawn offscreen: needs no window or display, and
// leaves a window's own picture alone.
class Screenshot {
public:
    // False, with the reason logged, when the picture cannot be saved.
    static bool Save(const std::string& path, int screenWidth, int screenHeight);
};

}  // namespace Platform
