#include "ScreenClass.h"

namespace TesselLevels {

const std::vector<ScreenClass>& ScreenClasses() {
    // The widest screen of a class has the largest tiles and so the tallest board; the narrowest
    // has the least room beside a board that the game shifts sideways.
    static const std::vector<ScreenClass> classes = {
        {"iPhone", {{1080, 2340, "typical"}, {1080, 2700, "narrowest"}, {1080, 2160, "widest"}}},
        {"small_iPhone",
         {{1080, 1920, "typical"}, {1080, 2156, "narrowest"}, {1400, 2000, "widest"}}},
        {"iPad", {{1536, 2048, "typical"}, {1404, 2000, "narrowest"}, {1600, 2000, "widest"}}},
    };
    return classes;
}

}  // namespace TesselLevels
