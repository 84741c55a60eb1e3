#pragma once

#include <string_view>
#include <vector>

namespace TesselLevels {

// Levels of the game; every screen class has a mask for each.
inline constexpr int kLevelCount = 90;

struct Screen {
    int width;  // pixels, portrait
    int height;
    std::string_view label;
};

// The screens whose aspect ratio picks one folder of level masks. A mask must fit every screen
// listed: the class's typical screen and the extremes of its range of ratios.
struct ScreenClass {
    std::string_view folder;      // under "LinkMap/"
    std::vector<Screen> screens;  // the typical screen first
};

// iPhone (ratio up to 0.5), small_iPhone (above 0.5 up to 0.7), iPad (above 0.7).
const std::vector<ScreenClass>& ScreenClasses();

}  // namespace TesselLevels
