/*
 * Checks the triangles built for a thick line with rounded corners and ends. The helpers work out
 * by plain geometry which points the stroke should cover, and ExpectCoversStroke compares that
 * with the mesh over a fine grid. The tests add what the grid can't show: the number of arc
 * vertices, the colours along the length, and the results for degenerate input.
 */
#include "Platform/Render/LineMesh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace Platform {
namespace {

constexpr float Width = 0.1f;
constexpr float Radius = Width / 2;
constexpr Color Pink = Color::FromBytes(253, 114, 144);

// Takes the side of each edge on which the point lies; it is outside only when the signs disagree.
// This works for either winding, and a point on an edge counts as inside.
bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    auto side = [](Vector2 p, Vector2 a, Vector2 b) {
        return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
    };
    const float d1 = side(p, a, b);
    const float d2 = side(p, b, c);
    const float d3 = side(p, c, a);
    const bool negative = d1 < 0 || d2 < 0 || d3 < 0;
    const bool positive = d1 > 0 || d2 > 0 || d3 > 0;
    return !(negative && positive);
}

bool Covered(const LineGeometry& mesh, Vector2 p) {
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        if (InTriangle(p, mesh.vertices[mesh.indices[i]].position,
                       mesh.vertices[mesh.indices[i + 1]].position,
                       mesh.vertices[mesh.indices[i + 2]].position)) {
            return true;
        }
    }
    return false;
}

// Projects the point onto the line and clamps the result to the segment. For p = (2, 1) and a
// segment from (0, 0) to (1, 0), t is 2, clamped to 1, so the distance is measured from the end.
// Note that `length` holds the squared length; when it is 0, t stays 0 and the segment acts as a
// point.
float DistanceToSegment(Vector2 p, Vector2 a, Vector2 b) {
    const Vector2 ab = b - a;
    const float length = ab.SqrMagnitude();
    const float t = length > 0
                        ? std::clamp(((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / length, 0.0f, 1.0f)
                        : 0.0f;
    return std::sqrt((p - (a + ab * t)).SqrMagnitude());
}

float DistanceToPath(Vector2 p, const std::vector<Vector2>& path) {
    // Starts from the first point, so a path of one point works; an empty path must not be passed.
    float best = std::sqrt((p - path[0]).SqrMagnitude());
    for (size_t i = 0; i + 1 < path.size(); ++i) {
        best = std::min(best, DistanceToSegment(p, path[i], path[i + 1]));
    }
    return best;
}

// The stroke is the set of points within Radius of the path. The triangles must cover it up to
// the sagitta of the arcs, and nothing farther out.
void ExpectCoversStroke(const LineGeometry& mesh, const std::vector<Vector2>& path) {
    ASSERT_FALSE(mesh.indices.empty());
    ASSERT_EQ(mesh.indices.size() % 3, 0u);
    // Covered looks up vertices by these indices without checking them, so they are checked before
    // the grid is walked.
    for (int index : mesh.indices) {
        ASSERT_GE(index, 0);
        ASSERT_LT(static_cast<size_t>(index), mesh.vertices.size());
    }
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    for (Vector2 p : path) {
        minX = std::min(minX, p.x);
        minY = std::min(minY, p.y);
        maxX = std::max(maxX, p.x);
        maxY = std::max(maxY, p.y);
    }
    const float step = Radius / 8;
    // The grid reaches one Radius beyond the stroke on every side, so that spill is seen as well
    // as holes.
    for (float x = minX - 2 * Radius; x <= maxX + 2 * Radius; x += step) {
        for (float y = minY - 2 * Radius; y <= maxY + 2 * Radius; y += step) {
            const float distance = DistanceToPath({x, y}, path);
            // Between 0.9 and 1.01 of Radius nothing is asserted, since flat chords fall short of
            // the true circle there. Five vertices in a half circle make 30 degree steps, whose
            // chords come within about 0.97 of Radius.
            if (distance < Radius * 0.9f) {
                ASSERT_TRUE(Covered(mesh, {x, y})) << "hole at " << x << ", " << y;
            } else if (distance > Radius * 1.01f) {
                ASSERT_FALSE(Covered(mesh, {x, y})) << "spill at " << x << ", " << y;
            }
        }
    }
}

// Vertices on the circle of Radius round `centre`, strictly inside the angular range, measured
// counter-clockwise from `fromDegrees`.
int ArcVertices(const LineGeometry& mesh, Vector2 centre, float fromDegrees, float toDegrees) {
    int count = 0;
    for (const Vertex& v : mesh.vertices) {
        const Vector2 d = v.position - centre;
        if (std::fabs(std::sqrt(d.SqrMagnitude()) - Radius) > 1e-5f) {
            continue;
        }
        // Adding 720 keeps the value positive for fmod. From -90, a vertex at 45 degrees gives 45
        // + 90 + 720 = 855, which leaves 135.
        const float angle =
            std::fmod(std::atan2(d.y, d.x) * 180.0f / 3.14159265f - fromDegrees + 720.0f, 360.0f);
        // The half degree at each end drops the vertices where the arc meets the straight sides,
        // so only those added for rounding are counted.
        if (angle > 0.5f && angle < toDegrees - fromDegrees - 0.5f) {
            ++count;
        }
    }
    return count;
}

TEST(LineMesh, StraightLineIsACapsuleWithRoundEnds) {
    const std::vector<Vector2> path{{0, 0}, {1, 0}};
    const LineGeometry mesh = LineMesh::Build(path, Width, Pink, Pink, 5, 5);
    ExpectCoversStroke(mesh, path);
    EXPECT_EQ(ArcVertices(mesh, {1, 0}, -90, 90), 5) << "end cap";
    EXPECT_EQ(ArcVertices(mesh, {0, 0}, 90, 270), 5) << "start cap";
}

TEST(LineMesh, RightAngleCornerIsRoundedOnItsOuterSide) {
    const std::vector<Vector2> path{{0, 0}, {1, 0}, {1, 1}};
    const LineGeometry mesh = LineMesh::Build(path, Width, Pink, Pink, 5, 5);
    ExpectCoversStroke(mesh, path);
    // A left turn: the outer side is the lower right quadrant of the corner.
    EXPECT_EQ(ArcVertices(mesh, {1, 0}, -90, 0), 5);
    EXPECT_EQ(ArcVertices(mesh, {1, 0}, 90, 180), 0) << "the inner side needs no arc";
}

TEST(LineMesh, RightTurnAndReversalAreCovered) {
    // The second path turns straight back on itself, a half turn in which neither side is plainly
    // the outer one.
    for (const std::vector<Vector2>& path : {std::vector<Vector2>{{0, 0}, {1, 0}, {1, -1}},
                                             std::vector<Vector2>{{0, 0}, {1, 0}, {0.5f, 0}}}) {
        ExpectCoversStroke(LineMesh::Build(path, Width, Pink, Pink, 5, 5), path);
    }
}

TEST(LineMesh, NoCornerOrCapVerticesGiveBevelsAndSquareEnds) {
    const std::vector<Vector2> path{{0, 0}, {1, 0}, {1, 1}};
    const LineGeometry mesh = LineMesh::Build(path, Width, Pink, Pink, 0, 0);
    // This point is 0.02 behind the start, well within Radius, so a round cap would have covered
    // it.
    EXPECT_FALSE(Covered(mesh, {-0.02f, 0})) << "no cap behind the start";
    // The bevel is the triangle between (1, 0), (1, -0.05) and (1.05, 0); the offsets 0.02 + 0.02
    // stay below 0.05, so the point is inside.
    EXPECT_TRUE(Covered(mesh, {1.02f, -0.02f})) << "the bevel fills the corner";
}

TEST(LineMesh, ColourRunsFromStartToEndAlongTheLength) {
    const std::vector<Vector2> path{{0, 0}, {1, 0}, {1, 3}};
    const LineGeometry mesh = LineMesh::Build(path, Width, {1, 0, 0, 1}, {0, 0, 1, 1}, 5, 5);
    for (const Vertex& v : mesh.vertices) {
        // The path is 1 + 3 = 4 long and the corner comes after 1, so colour follows distance, not
        // the point's number: a quarter blue, three quarters red.
        if (std::fabs(v.position.x - 1) < 1e-6f && std::fabs(v.position.y) < 1e-6f) {
            EXPECT_NEAR(v.color.r, 0.75f, 1e-5f) << "a quarter of the way along";
            EXPECT_NEAR(v.color.b, 0.25f, 1e-5f);
        }
    }
    EXPECT_EQ(mesh.vertices.front().color, (Color{1, 0, 0, 1}));
}

TEST(LineMesh, DegenerateLinesGiveFiniteBoundedGeometry) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        std::vector<Vector2> points;
        float width;
        bool expectDot;
    };
    // Without its bad point, the third case is two equal points, so it too must give a dot.
    const Case cases[] = {
        {"one point", {{2, 3}}, Width, true},
        {"zero length", {{2, 3}, {2, 3}, {2, 3}}, Width, true},
        {"not a number among the points", {{2, 3}, {nan, 1}, {2, 3}}, Width, true},
        {"no points", {}, Width, false},
        {"no width", {{0, 0}, {1, 0}}, 0.0f, false},
        {"width not a number", {{0, 0}, {1, 0}}, nan, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LineGeometry mesh = LineMesh::Build(c.points, c.width, Pink, Pink, 5, 5);
        for (const Vertex& v : mesh.vertices) {
            ASSERT_TRUE(std::isfinite(v.position.x) && std::isfinite(v.position.y));
            ASSERT_TRUE(std::isfinite(v.color.r) && std::isfinite(v.color.a));
            // The lines without a usable width lie far from (2, 3), so this bound also fails if
            // they produce any vertices.
            EXPECT_LE(std::sqrt((v.position - Vector2{2, 3}).SqrMagnitude()), Radius + 1e-5f);
        }
        EXPECT_EQ(Covered(mesh, {2, 3}), c.expectDot);
    }
}

}  // namespace
}  // namespace Platform
