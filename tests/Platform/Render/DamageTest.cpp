/*
 * Checks how changed screen rectangles are collected into a short list. Rectangles are added one
 * at a time and the kept list is compared in its exact order; the second test then cuts such a
 * list down to an area.
 */
#include "Platform/Render/Damage.h"

#include <gtest/gtest.h>

#include <vector>

namespace Platform {
namespace {

TEST(Damage, RectanglesAreJoinedWhenThatCostsNoMore) {
    struct Case {
        const char* what;
        std::vector<PixelRect> added;
        std::vector<PixelRect> kept;
    };
    const Case cases[] = {
        {"overlapping: one", {{0, 0, 10, 10}, {5, 0, 10, 10}}, {{0, 0, 15, 10}}},
        {"side by side: one", {{0, 0, 10, 10}, {10, 0, 10, 10}}, {{0, 0, 20, 10}}},
        {"far apart: both",
         {{0, 0, 10, 10}, {100, 100, 10, 10}},
         {{0, 0, 10, 10}, {100, 100, 10, 10}}},
        {"a join that makes another join free",
         {{0, 0, 10, 10}, {20, 0, 10, 10}, {10, 0, 10, 10}},
         {{0, 0, 30, 10}}},
        {"empty ones add nothing", {{0, 0, 0, 10}, {5, 5, 10, 0}}, {}},
        {"too many: the two closest are joined",
         {{0, 0, 10, 10}, {100, 0, 10, 10}, {200, 0, 10, 10}, {300, 0, 10, 10}, {0, 15, 10, 10}},
         {{0, 0, 10, 25}, {100, 0, 10, 10}, {200, 0, 10, 10}, {300, 0, 10, 10}}},
    };
    // Side by side, the union is 20 * 10 = 200, the same as 100 + 100, so they join. With five
    // rectangles, joining the first and last costs 250 for 200, the smallest waste, and four
    // remain.
    for (const Case& c : cases) {
        Damage damage;
        for (const PixelRect& rect : c.added) {
            damage.Add(rect);
        }
        EXPECT_EQ(damage.rects(), c.kept) << c.what;
    }
}

TEST(Damage, WithinAnAreaKeepsOnlyWhatLiesInIt) {
    Damage damage;
    damage.Add({-5, -5, 10, 10});
    damage.Add({50, 50, 10, 10});
    damage.Add({200, 0, 10, 10});
    const Damage inside = damage.Within({0, 0, 100, 100});
    EXPECT_EQ(inside.rects(), (std::vector<PixelRect>{{0, 0, 5, 5}, {50, 50, 10, 10}}));
    // The first rectangle is cut to 5 by 5 and the third drops out: 25 + 100 = 125.
    EXPECT_EQ(inside.Area(), 125);
    EXPECT_EQ(inside.Bounds(), (PixelRect{0, 0, 60, 60}));
}

}  // namespace
}  // namespace Platform
