/*
 * Checks the size Screen::Upright gives for displays from phones and tablets to desktop windows.
 */
#include "Platform/Core/Screen.h"

#include <gtest/gtest.h>

#include <string>

namespace Platform {
namespace {

struct UprightCase {
    std::string display;
    Screen::Size asked;
    Screen::Size shown;
};

TEST(ScreenTest, UprightKeepsAPhoneShapeAndTurnsAWideDisplayBackUpright) {
    // Sizes at 3:4 or narrower come back unchanged. The others keep their height and take height *
    // height / width, held between 1080:2340 and 3:4: 1920x1080 gives 607.5, so 608, while
    // 3440x1440 would give 603 and is raised to 665. A width that rounds to zero becomes 1.
    const UprightCase cases[] = {
        {"the default phone", {1080, 2340}, {1080, 2340}},
        {"a phone narrower than the default", {1080, 2400}, {1080, 2400}},
        {"a tablet's 3:4", {1536, 2048}, {1536, 2048}},
        {"the default phone on its side", {2340, 1080}, {498, 1080}},
        {"a 16:9 phone on its side", {1920, 1080}, {608, 1080}},
        {"a 3:4 tablet on its side", {2048, 1536}, {1152, 1536}},
        {"a wide desktop window", {3440, 1440}, {665, 1440}},
        {"a window wider than tall by a little", {1000, 900}, {675, 900}},
        {"a square window", {1000, 1000}, {750, 1000}},
        {"an upright window wider than 3:4", {900, 1000}, {750, 1000}},
        {"one pixel high", {2340, 1}, {1, 1}},
    };
    for (const UprightCase& c : cases) {
        EXPECT_EQ(Screen::Upright(c.asked.width, c.asked.height), c.shown) << c.display;
    }
}

}  // namespace
}  // namespace Platform
