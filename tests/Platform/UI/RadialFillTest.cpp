/*
 * Checks the triangles built for a partly filled radial picture without drawing them. Each case
 * gives an amount, a starting side and a direction, and the test compares the total area, the
 * bounds and the texture coordinates of the result with expected shares of the target rectangle.
 */
#include "Platform/UI/RadialFill.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Platform {
namespace {

// Adds up half the cross product of each triangle's edges. The absolute value makes winding
// irrelevant, and overlapping triangles count twice, so they would show as too much area.
float Area(const FillGeometry& g) {
    float area = 0.0f;
    for (std::size_t i = 0; i + 2 < g.indices.size(); i += 3) {
        Vector2 a = g.vertices[g.indices[i]].position;
        Vector2 b = g.vertices[g.indices[i + 1]].position;
        Vector2 c = g.vertices[g.indices[i + 2]].position;
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

struct FillCase {
    float amount;
    FillOrigin360 origin;
    bool clockwise;
    float areaShare;
    Rect bounds;  // of the filled part, as a share of the rectangle: x, y from the lower left
};

class RadialFillCases : public testing::TestWithParam<FillCase> {};

// A wide rectangle, so a fill measured in true angles instead of the squashed square would
// show up in the areas.
constexpr Rect Target{10.0f, 20.0f, 200.0f, 100.0f};

TEST_P(RadialFillCases, CoversTheSweptShareOfThePicture) {
    const FillCase& c = GetParam();
    FillGeometry g = RadialFill::Build(Target, {0, 0, 1, 1}, {}, c.amount, c.origin, c.clockwise);
    EXPECT_NEAR(Area(g), c.areaShare * Target.width * Target.height, 1.0f);
    // An empty fill has no bounds to compare, so the test ends once it knows there are no
    // triangles.
    if (c.areaShare == 0.0f) {
        EXPECT_TRUE(g.indices.empty());
        return;
    }
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    for (const Vertex& v : g.vertices) {
        minX = std::min(minX, v.position.x);
        maxX = std::max(maxX, v.position.x);
        minY = std::min(minY, v.position.y);
        maxY = std::max(maxY, v.position.y);
        // The picture is mapped, not stretched: uv follows the position.
        EXPECT_NEAR(v.uv.x, (v.position.x - Target.x) / Target.width, 1e-4f);
        EXPECT_NEAR(v.uv.y, (v.position.y - Target.y) / Target.height, 1e-4f);
    }
    // For a quarter from the top, clockwise, the bounds start at 0.5 and are 0.5 wide: x runs from
    // 10 + 0.5 x 200 = 110 to 210, and y from 70 to 120.
    EXPECT_NEAR(minX, Target.x + c.bounds.x * Target.width, 1e-3f);
    EXPECT_NEAR(minY, Target.y + c.bounds.y * Target.height, 1e-3f);
    EXPECT_NEAR(maxX, Target.x + c.bounds.xMax() * Target.width, 1e-3f);
    EXPECT_NEAR(maxY, Target.y + c.bounds.yMax() * Target.height, 1e-3f);
}

// Negative and NaN amounts count as empty and 3 as full. An eighth has the same bounds as a
// quarter because its edge already reaches the corner; at a true 45 degrees it would cover 1250
// square units, not 2500.
INSTANTIATE_TEST_SUITE_P(
    Cases, RadialFillCases,
    testing::Values(FillCase{0.0f, FillOrigin360::Top, true, 0.0f, {}},
                    FillCase{-0.5f, FillOrigin360::Top, true, 0.0f, {}},
                    FillCase{NAN, FillOrigin360::Top, true, 0.0f, {}},
                    FillCase{1.0f, FillOrigin360::Top, true, 1.0f, {0, 0, 1, 1}},
                    FillCase{3.0f, FillOrigin360::Top, true, 1.0f, {0, 0, 1, 1}},
                    FillCase{0.25f, FillOrigin360::Top, true, 0.25f, {0.5f, 0.5f, 0.5f, 0.5f}},
                    FillCase{0.25f, FillOrigin360::Top, false, 0.25f, {0, 0.5f, 0.5f, 0.5f}},
                    FillCase{0.125f, FillOrigin360::Top, true, 0.125f, {0.5f, 0.5f, 0.5f, 0.5f}},
                    FillCase{0.5f, FillOrigin360::Bottom, true, 0.5f, {0, 0, 0.5f, 1}},
                    FillCase{0.5f, FillOrigin360::Right, true, 0.5f, {0, 0, 1, 0.5f}},
                    FillCase{0.75f, FillOrigin360::Left, false, 0.75f, {0, 0, 1, 1}}));

}  // namespace
}  // namespace Platform
