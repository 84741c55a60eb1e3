/*
 * Holds the emulated screen's size in two file-local integers and works out upright shapes for
 * displays without changing that size.
 */
#include "Platform/Core/Screen.h"

#include <algorithm>
#include <cmath>

namespace Platform {
namespace {
int g_width = Screen::DefaultWidth;
int g_height = Screen::DefaultHeight;

constexpr double NarrowestUpright =
    static_cast<double>(Screen::DefaultWidth) / Screen::DefaultHeight;
constexpr double WidestUpright = 3.0 / 4.0;
}  // namespace

int Screen::width() {
    return g_width;
}
int Screen::height() {
    return g_height;
}

void Screen::SetSize(int width, int height) {
    g_width = std::max(width, 1);
    g_height = std::max(height, 1);
}

Screen::Size Screen::Upright(int width, int height) {
    if (width <= 0 || height <= 0) {
        return {width, height};
    }
    const double ratio = static_cast<double>(width) / height;
    // With the default bounds, a 2340 by 1080 display inverts to 1080 / 2340, about 0.4615, giving
    // 498 by 1080.
    const double upright = width > height ? std::clamp(1.0 / ratio, NarrowestUpright, WidestUpright)
                                          : std::min(ratio, WidestUpright);
    // Equality means an upright display already within 3:4, returned untouched to avoid rounding.
    if (upright == ratio) {
        return {width, height};
    }
    return {std::max(1, static_cast<int>(std::lround(height * upright))), height};
}

}  // namespace Platform
