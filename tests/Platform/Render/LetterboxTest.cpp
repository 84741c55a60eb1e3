/*
 * Checks how the screen is fitted into a window of another shape and how window points are mapped
 * back to screen pixels.
 */
#include "Platform/Render/Letterbox.h"

#include <gtest/gtest.h>

namespace Platform {
namespace {

TEST(Letterbox, FitsTheWholeScreenCentredWithBarsOnTheSpareSides) {
    struct Case {
        const char* name;
        float areaWidth, areaHeight;
        Rect expected;
    };
    const Case cases[] = {
        {"same shape, half size", 540, 1170, {0, 0, 540, 1170}},
        {"wide window: bars left and right", 1000, 1170, {230, 0, 540, 1170}},
        {"tall window: bars above and below", 540, 1370, {0, 100, 540, 1170}},
        {"no area", 0, 600, {0, 0, 0, 0}},
    };
    // For the wide window the scale is 1170 / 2340 = 0.5, so the screen is 540 wide and (1000 -
    // 540) / 2 = 230 remains on each side.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Letterbox::Fit(1080, 2340, c.areaWidth, c.areaHeight), c.expected);
    }
}

TEST(Letterbox, WindowPointsMapToScreenPixelsFromTheLowerLeft) {
    struct Case {
        Vector2 window;
        Vector2 screen;
    };
    // A 1000x1170 window shows the 1080x2340 screen at half size between x 230 and 770.
    const Case cases[] = {
        {{230, 1170}, {0, 0}},
        {{770, 0}, {1080, 2340}},
        {{500, 585}, {540, 1170}},
        {{100, 585}, {-260, 1170}},  // on the bar: outside the screen
    };
    // Window y runs down and screen y up. The point on the bar gives (100 - 230) * 2 = -260: it
    // isn't clamped, so callers can tell it is outside.
    for (const Case& c : cases) {
        const Vector2 mapped = Letterbox::AreaToScreen(c.window, 1080, 2340, 1000, 1170);
        EXPECT_FLOAT_EQ(mapped.x, c.screen.x);
        EXPECT_FLOAT_EQ(mapped.y, c.screen.y);
    }
}

}  // namespace
}  // namespace Platform
