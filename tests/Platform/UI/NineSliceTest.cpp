#include "Platform/UI/NineSlice.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

namespace Platform {

std::ostream& operator<<(std::ostream& out, const SliceQuad& q) {
    return out << "rect(" << q.rect.x << ", " << q.rect.y << ", " << q.rect.width << ", "
               << q.rect.height << ") uv(" << q.uv.x << ", " << q.uv.y << ", " << q.uv.width << ", "
               << q.uv.height << ")";
}

namespace {

using testing::UnorderedElementsAre;

MATCHER_P(IsQuad, expected, testing::PrintToString(expected)) {
    auto near = [](Rect a, Rect b) {
        constexpr float tolerance = 1e-4f;
        return std::abs(a.x - b.x) < tolerance && std::abs(a.y - b.y) < tolerance &&
               std::abs(a.width - b.width) < tolerance && std::abs(a.height - b.height) < tolerance;
    };
    return near(arg.rect, expected.rect) && near(arg.uv, expected.uv);
}

// A 200 x 112 pill button with a thicker lip at the bottom, packed in an 800 x 224 atlas at
// (400, 56), so uv bands that ignore the sprite's place in its texture show up.
constexpr Vector2 Pill{200.0f, 112.0f};
constexpr Rect PillUv{0.5f, 0.25f, 0.25f, 0.5f};
constexpr SliceBorder PillBorder{44.0f, 44.0f, 44.0f, 48.0f};

// The pill's texture bands: columns 44 | 112 | 44 px, rows 48 | 20 | 44 px from the bottom.
constexpr float U0 = 0.5f, U1 = U0 + 0.25f * 44 / 200, U2 = U1 + 0.25f * 112 / 200;
constexpr float Uw0 = 0.25f * 44 / 200, Uw1 = 0.25f * 112 / 200;
constexpr float V0 = 0.25f, V1 = V0 + 0.5f * 48 / 112, V2 = V1 + 0.5f * 20 / 112;
constexpr float Vh0 = 0.5f * 48 / 112, Vh1 = 0.5f * 20 / 112, Vh2 = 0.5f * 44 / 112;

TEST(NineSlice, KeepsTheFrameAtItsScaledSizeAndStretchesTheRest) {
    // Multiplier 2: half a unit a pixel, so the frame is 22 | 22 across and 24 | 22 up.
    Rect rect{10.0f, 20.0f, 600.0f, 400.0f};
    std::vector<SliceQuad> quads = NineSlice::Build(rect, PillUv, Pill, PillBorder, 0.5f, true);
    EXPECT_THAT(quads,
                UnorderedElementsAre(IsQuad(SliceQuad{{10, 20, 22, 24}, {U0, V0, Uw0, Vh0}}),
                                     IsQuad(SliceQuad{{32, 20, 556, 24}, {U1, V0, Uw1, Vh0}}),
                                     IsQuad(SliceQuad{{588, 20, 22, 24}, {U2, V0, Uw0, Vh0}}),
                                     IsQuad(SliceQuad{{10, 44, 22, 354}, {U0, V1, Uw0, Vh1}}),
                                     IsQuad(SliceQuad{{32, 44, 556, 354}, {U1, V1, Uw1, Vh1}}),
                                     IsQuad(SliceQuad{{588, 44, 22, 354}, {U2, V1, Uw0, Vh1}}),
                                     IsQuad(SliceQuad{{10, 398, 22, 22}, {U0, V2, Uw0, Vh2}}),
                                     IsQuad(SliceQuad{{32, 398, 556, 22}, {U1, V2, Uw1, Vh2}}),
                                     IsQuad(SliceQuad{{588, 398, 22, 22}, {U2, V2, Uw0, Vh2}})));

    std::vector<SliceQuad> frameOnly =
        NineSlice::Build(rect, PillUv, Pill, PillBorder, 0.5f, false);
    ASSERT_EQ(frameOnly.size(), 8u);
    for (const SliceQuad& quad : frameOnly) {
        EXPECT_THAT(quad, testing::Not(IsQuad(SliceQuad{{32, 44, 556, 354}, {U1, V1, Uw1, Vh1}})));
    }
}

TEST(NineSlice, BordersTooBigForTheRectShrinkByTheSameShare) {
    // 30 units across for 44 + 44, and 46 up for 48 + 44: each pair meets in the middle, the
    // bottom keeping its larger share, and the texture still shows the whole frame.
    std::vector<SliceQuad> corners =
        NineSlice::Build({0, 0, 30, 46}, PillUv, Pill, PillBorder, 1.0f, true);
    EXPECT_THAT(corners,
                UnorderedElementsAre(IsQuad(SliceQuad{{0, 0, 15, 24}, {U0, V0, Uw0, Vh0}}),
                                     IsQuad(SliceQuad{{15, 0, 15, 24}, {U2, V0, Uw0, Vh0}}),
                                     IsQuad(SliceQuad{{0, 24, 15, 22}, {U0, V2, Uw0, Vh2}}),
                                     IsQuad(SliceQuad{{15, 24, 15, 22}, {U2, V2, Uw0, Vh2}})));

    // Only one axis short: the rows keep their size and the middle row still stretches.
    std::vector<SliceQuad> narrow =
        NineSlice::Build({0, 0, 30, 200}, PillUv, Pill, PillBorder, 1.0f, true);
    EXPECT_THAT(narrow,
                UnorderedElementsAre(IsQuad(SliceQuad{{0, 0, 15, 48}, {U0, V0, Uw0, Vh0}}),
                                     IsQuad(SliceQuad{{15, 0, 15, 48}, {U2, V0, Uw0, Vh0}}),
                                     IsQuad(SliceQuad{{0, 48, 15, 108}, {U0, V1, Uw0, Vh1}}),
                                     IsQuad(SliceQuad{{15, 48, 15, 108}, {U2, V1, Uw0, Vh1}}),
                                     IsQuad(SliceQuad{{0, 156, 15, 44}, {U0, V2, Uw0, Vh2}}),
                                     IsQuad(SliceQuad{{15, 156, 15, 44}, {U2, V2, Uw0, Vh2}})));

    EXPECT_TRUE(NineSlice::Build({0, 0, 0, 46}, PillUv, Pill, PillBorder, 1.0f, true).empty());
    EXPECT_TRUE(NineSlice::Build({0, 0, -30, 46}, PillUv, Pill, PillBorder, 1.0f, true).empty());
}

TEST(NineSlice, WithoutABorderItIsTheUnslicedQuad) {
    Rect rect{10.5f, 20.25f, 333.3f, 77.7f};
    std::vector<SliceQuad> quads = NineSlice::Build(rect, PillUv, Pill, {}, 1.0f, true);
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0], (SliceQuad{rect, PillUv}));
}

TEST(NineSlice, BordersBeyondThePictureAreReadWithinIt) {
    // 300 + 100 px on a 200 px picture: 150 | 50. A negative border counts as none.
    SliceBorder border{300.0f, -20.0f, 100.0f, 0.0f};
    std::vector<SliceQuad> quads =
        NineSlice::Build({0, 0, 1000, 100}, {0, 0, 1, 1}, {200, 100}, border, 1.0f, true);
    EXPECT_THAT(quads,
                UnorderedElementsAre(IsQuad(SliceQuad{{0, 0, 150, 100}, {0, 0, 0.75f, 1}}),
                                     IsQuad(SliceQuad{{150, 0, 800, 100}, {0.75f, 0, 0, 1}}),
                                     IsQuad(SliceQuad{{950, 0, 50, 100}, {0.75f, 0, 0.25f, 1}})));
}

}  // namespace
}  // namespace Platform
