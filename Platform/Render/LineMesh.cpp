/*
 * Builds the triangles of a thick polyline. Build first drops unusable and repeated points, then
 * lays one quad along each segment, a fan at each bend and, when asked for, a fan at each end.
 * Builder appends each piece with vertices of its own, so pieces overlap or touch but share no
 * corners.
 */
#include "Platform/Render/LineMesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Platform {
namespace {

// Below this the points are the same place (the squared-distance rule of vector equality).
constexpr float SamePointSqr = 9.9999994e-11f;
constexpr float Pi = std::numbers::pi_v<float>;

Color Lerp(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

// The two points must differ, or this divides by zero; Build ensures it by dropping repeated
// points.
Vector2 Direction(Vector2 from, Vector2 to) {
    const Vector2 d = to - from;
    const float length = std::sqrt(d.SqrMagnitude());
    return {d.x / length, d.y / length};
}

// A quarter turn counterclockwise: (1, 0) becomes (0, 1).
Vector2 Left(Vector2 direction) {
    return {-direction.y, direction.x};
}

float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

float Dot(Vector2 a, Vector2 b) {
    return a.x * b.x + a.y * b.y;
}

class Builder {
public:
    explicit Builder(LineGeometry& out) : out_(out) {}

    int Add(Vector2 position, Color color) {
        out_.vertices.push_back({position, color, {0.0f, 0.0f}});
        return static_cast<int>(out_.vertices.size()) - 1;
    }
    void Triangle(int a, int b, int c) { out_.indices.insert(out_.indices.end(), {a, b, c}); }

    // A fan round `centre` from angle `from` turning by `sweep`, with `steps` - 1 vertices
    // between the two ends.
    void Fan(Vector2 centre, float radius, float from, float sweep, int steps, Color color) {
        const int middle = Add(centre, color);
        int previous = Add(centre + Polar(from, radius), color);
        // The last step lands on `from` + `sweep`, so a half turn in 2 steps puts rim points at 0,
        // 90 and 180 degrees. No triangle comes out unless `steps` is at least 1.
        for (int i = 1; i <= steps; ++i) {
            const float angle = from + sweep * static_cast<float>(i) / static_cast<float>(steps);
            const int next = Add(centre + Polar(angle, radius), color);
            Triangle(middle, previous, next);
            previous = next;
        }
    }

    // `offset` is half the width, square to the segment; corners 0 lie on its side and corners 1
    // opposite.
    void Quad(Vector2 a, Vector2 b, Vector2 offset, Color colorA, Color colorB) {
        const int a0 = Add(a + offset, colorA);
        const int a1 = Add(a - offset, colorA);
        const int b0 = Add(b + offset, colorB);
        const int b1 = Add(b - offset, colorB);
        Triangle(a0, a1, b1);
        Triangle(a0, b1, b0);
    }

private:
    static Vector2 Polar(float angle, float radius) {
        return {std::cos(angle) * radius, std::sin(angle) * radius};
    }
    LineGeometry& out_;
};

float Angle(Vector2 v) {
    return std::atan2(v.y, v.x);
}

}  // namespace

LineGeometry LineMesh::Build(std::span<const Vector2> points, float width, Color start, Color end,
                             int cornerVertices, int capVertices) {
    LineGeometry geometry;
    // Written as a negation so that a NaN width is turned away as well.
    if (!(width > 0.0f) || !std::isfinite(width)) {
        return geometry;
    }
    std::vector<Vector2> path;
    for (Vector2 p : points) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
            continue;
        }
        // Measured from the last point kept, not the last one read, so a run of tiny steps still
        // adds up to a new point.
        if (path.empty() || (p - path.back()).SqrMagnitude() >= SamePointSqr) {
            path.push_back(p);
        }
    }
    if (path.empty()) {
        return geometry;
    }
    const float radius = width * 0.5f;
    const int corners = std::max(0, cornerVertices);
    const int caps = std::max(0, capVertices);
    Builder builder(geometry);

    if (path.size() == 1) {
        // Twice the steps of a half-round cap: one cap vertex gives 4 steps, a diamond.
        if (caps > 0) {
            builder.Fan(path[0], radius, 0.0f, 2.0f * Pi, 2 * (caps + 1), start);
        }
        return geometry;
    }

    // Distance from the start at each point. For (0, 0), (3, 0), (3, 1) it is 0, 3, 4, so the
    // middle point's colour lies 3/4 of the way to `end`. The total is above zero because
    // neighbouring points differ.
    std::vector<float> along(path.size(), 0.0f);
    for (std::size_t i = 1; i < path.size(); ++i) {
        along[i] = along[i - 1] + std::sqrt((path[i] - path[i - 1]).SqrMagnitude());
    }
    const float length = along.back();
    auto colorAt = [&](std::size_t i) { return Lerp(start, end, along[i] / length); };

    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        const Vector2 offset = Left(Direction(path[i], path[i + 1])) * radius;
        builder.Quad(path[i], path[i + 1], offset, colorAt(i), colorAt(i + 1));
    }

    // Joins: the segments' own quads overlap on the inner side of a bend; the outer side gets
    // an arc from one segment's edge to the next.
    for (std::size_t i = 1; i + 1 < path.size(); ++i) {
        const Vector2 in = Direction(path[i - 1], path[i]);
        const Vector2 out = Direction(path[i], path[i + 1]);
        // Signed angle between the segments, positive to the left: from (1, 0) to (0, 1) it is +90
        // degrees. Nearly straight joints have no gap to fill.
        const float turn = std::atan2(Cross(in, out), Dot(in, out));
        if (std::fabs(turn) < 1e-4f) {
            continue;
        }
        // A left turn opens the right side, whose edge lies at the direction's angle - 90°.
        const float side = turn > 0.0f ? -1.0f : 1.0f;
        // In that example the arc starts at -90 degrees and turns by +90 to 0, which is the right
        // edge of the upward segment.
        const float from = Angle(in) + side * Pi * 0.5f;
        builder.Fan(path[i], radius, from, turn, corners + 1, colorAt(i));
    }

    if (caps > 0) {
        const Vector2 first = Direction(path[0], path[1]);
        // For a line heading right this runs from 90 through 180 to 270 degrees, round the back;
        // the end cap runs from -90 through 0 to 90, round the front.
        builder.Fan(path[0], radius, Angle(first) + Pi * 0.5f, Pi, caps + 1, colorAt(0));
        const Vector2 last = Direction(path[path.size() - 2], path.back());
        builder.Fan(path.back(), radius, Angle(last) - Pi * 0.5f, Pi, caps + 1,
                    colorAt(path.size() - 1));
    }
    return geometry;
}

}  // namespace Platform
