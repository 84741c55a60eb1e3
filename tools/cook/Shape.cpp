/*
 * Builds shapes as a signed distance function paired with a bounding box. Basic shapes work out
 * both from their measurements, Star and Heart list points for Polygon, and Paw joins an ellipse
 * and circles through Union. The functions that combine or change shapes move the old distance
 * function into a new lambda and derive new bounds, so a finished shape is a chain of calls run
 * for each point asked about. The bounds have to enclose the whole inside, because a fill skips
 * what lies beyond them.
 */
#include "Shape.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace TesselCook {

namespace {

constexpr float DegreesToRadians = std::numbers::pi_v<float> / 180.0f;

// 0 degrees points up and angles grow clockwise, on a picture whose y grows downwards.
Point Direction(float degrees) {
    const float radians = degrees * DegreesToRadians;
    // 90 degrees gives (1, 0), to the right, and 180 gives (0, 1), straight down.
    return {std::sin(radians), -std::cos(radians)};
}

Bounds Around(Point centre, float halfWidth, float halfHeight) {
    return {centre.x - halfWidth, centre.y - halfHeight, centre.x + halfWidth,
            centre.y + halfHeight};
}

Bounds Enclosing(const std::vector<Point>& points) {
    // Starts from the first point rather than from zero, which would pull the origin into the box.
    // The list must therefore hold at least one point.
    Bounds bounds{points[0].x, points[0].y, points[0].x, points[0].y};
    for (Point p : points) {
        bounds.left = std::min(bounds.left, p.x);
        bounds.top = std::min(bounds.top, p.y);
        bounds.right = std::max(bounds.right, p.x);
        bounds.bottom = std::max(bounds.bottom, p.y);
    }
    return bounds;
}

std::vector<Point> Corners(Bounds b) {
    return {{b.left, b.top}, {b.right, b.top}, {b.right, b.bottom}, {b.left, b.bottom}};
}

}  // namespace

float Dot(Point a, Point b) {
    return a.x * b.x + a.y * b.y;
}
float Length(Point p) {
    return std::sqrt(Dot(p, p));
}

Shape Circle(Point centre, float radius) {
    // Captured by value, since the lambda lives on after this call has returned.
    return {[=](Point p) { return Length(p - centre) - radius; }, Around(centre, radius, radius)};
}

Shape Ellipse(Point centre, float radiusX, float radiusY) {
    // The usual first-order estimate: exact on the edge, close enough near it for smooth edges.
    return {[=](Point p) {
                const Point q = p - centre;
                // k0 is 1 on the edge and smaller inside; dividing by k1 turns it into pixels.
                // With radii 10 and 5, a point 12 to the right of the centre has k0 = 1.2 and k1 =
                // 0.12, which gives 1.2 * 0.2 / 0.12 = 2.
                const float k0 = Length({q.x / radiusX, q.y / radiusY});
                const float k1 = Length({q.x / (radiusX * radiusX), q.y / (radiusY * radiusY)});
                // At the centre k1 is zero and cannot divide. The nearest edge is then the shorter
                // radius away.
                if (k1 < 1e-6f) {
                    return -std::min(radiusX, radiusY);
                }
                return k0 * (k0 - 1.0f) / k1;
            },
            Around(centre, radiusX, radiusY)};
}

Shape RoundedBox(Point centre, float halfWidth, float halfHeight, float corner) {
    // Half the shorter side is the largest rounding that fits; asking for more gives a pill.
    corner = std::min({corner, halfWidth, halfHeight});
    return {[=](Point p) {
                // Measures from an inner box whose corners are the centres of the rounding. With
                // half sizes of 10 and a corner of 4, a point 13 to the right gives qx = 7 and qy
                // = -6, so the result is 7 + 0 - 4 = 3.
                const float qx = std::fabs(p.x - centre.x) - halfWidth + corner;
                const float qy = std::fabs(p.y - centre.y) - halfHeight + corner;
                const float outside = Length({std::max(qx, 0.0f), std::max(qy, 0.0f)});
                return outside + std::min(std::max(qx, qy), 0.0f) - corner;
            },
            Around(centre, halfWidth, halfHeight)};
}

Shape Capsule(Point a, Point b, float radius) {
    Bounds bounds = Enclosing({a, b}).Grown(radius);
    return {[=](Point p) {
                const Point pa = p - a;
                const Point ba = b - a;
                // The clamp picks the nearest point of the line, a at 0 and b at 1. When a equals
                // b there is no direction to divide by, and the capsule becomes a circle.
                const float along =
                    Dot(ba, ba) > 0.0f ? std::clamp(Dot(pa, ba) / Dot(ba, ba), 0.0f, 1.0f) : 0.0f;
                return Length(pa - ba * along) - radius;
            },
            bounds};
}

Shape Polygon(std::vector<Point> points) {
    const Bounds bounds = Enclosing(points);
    // Finds the nearest edge for the size of the distance and counts crossed edges for its sign:
    // an odd count means inside. Neighbouring points must differ, because the squared edge length
    // is a divisor.
    return {[points = std::move(points)](Point p) {
                float nearest = Dot(p - points[0], p - points[0]);
                float sign = 1.0f;
                // j trails i and starts at the last point, so the outline closes without repeating
                // the first point.
                for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i, ++i) {
                    const Point edge = points[j] - points[i];
                    const Point w = p - points[i];
                    const float along = std::clamp(Dot(w, edge) / Dot(edge, edge), 0.0f, 1.0f);
                    const Point away = w - edge * along;
                    nearest = std::min(nearest, Dot(away, away));
                    // One end is tested with >= and the other with <, so a ray through a corner
                    // shared by two edges does not count it twice.
                    const bool above = p.y >= points[i].y;
                    const bool below = p.y < points[j].y;
                    const bool left = edge.x * w.y > edge.y * w.x;
                    // The two cases are edges running down and edges running up, which is why the
                    // points may turn either way.
                    if ((above && below && left) || (!above && !below && !left)) {
                        sign = -sign;
                    }
                }
                return sign * std::sqrt(nearest);
            },
            bounds};
}

Shape Star(Point centre, float outer, float inner, int tips, float turn) {
    std::vector<Point> points;
    for (int i = 0; i < tips * 2; ++i) {
        const float radius = i % 2 == 0 ? outer : inner;
        // Tips and notches alternate every 180 / tips degrees; five tips give ten points, 36
        // degrees apart.
        points.push_back(centre + Direction(turn + i * 180.0f / tips) * radius);
    }
    return Polygon(std::move(points));
}

Shape Heart(Point centre, float size) {
    // The classic heart curve spans 32 units across and about 29 down, its middle near y = 2.5.
    const float unit = size / 32.0f;
    std::vector<Point> points;
    constexpr int steps = 72;
    // Stops one step short of the full turn, which would repeat the first point and give Polygon
    // an edge of length zero.
    for (int i = 0; i < steps; ++i) {
        const float t = 2.0f * std::numbers::pi_v<float> * i / steps;
        const float x = 16.0f * std::pow(std::sin(t), 3.0f);
        const float y =
            13.0f * std::cos(t) - 5.0f * std::cos(2 * t) - 2.0f * std::cos(3 * t) - std::cos(4 * t);
        // The curve's y grows upwards, so it is subtracted. It runs from -17 to about 12, and
        // adding 2.5 centres it.
        points.push_back({centre.x + x * unit, centre.y - (y + 2.5f) * unit});
    }
    return Polygon(std::move(points));
}

Shape Paw(Point centre, float size) {
    const float unit = size / 32.0f;
    // The pad sits 4 units below the centre to leave room for the toes, whose outer edges reach 10
    // + 4.2 = 14.2 units to each side.
    Shape paw = Ellipse(centre + Point{0, 4} * unit, 9.0f * unit, 7.5f * unit);
    const Point toes[] = {{-10, -5}, {-3.5f, -10}, {3.5f, -10}, {10, -5}};
    for (Point toe : toes) {
        paw = Union(paw, Circle(centre + toe * unit, 4.2f * unit));
    }
    return paw;
}

Shape Arc(Point centre, float radius, float thickness, float fromDegrees, float toDegrees) {
    const float half = thickness * 0.5f;
    const Point start = centre + Direction(fromDegrees) * radius;
    const Point end = centre + Direction(toDegrees) * radius;
    // `toDegrees` has to be the larger angle. An arc across the top runs from 300 to 420, not to
    // 60; a negative sweep would leave only the two round ends.
    const float sweep = toDegrees - fromDegrees;
    return {[=](Point p) {
                const Point q = p - centre;
                float angle = std::atan2(q.x, -q.y) / DegreesToRadians - fromDegrees;
                // The first fmod can still be negative, so a turn is added before the second. With
                // a start of 300, a point at 10 degrees gives -290 and then 70, inside a sweep of
                // 120.
                angle = std::fmod(std::fmod(angle, 360.0f) + 360.0f, 360.0f);
                if (angle <= sweep) {
                    return std::fabs(Length(q) - radius) - half;
                }
                return std::min(Length(p - start), Length(p - end)) - half;
            },
            Around(centre, radius + half, radius + half)};
}

Shape Union(Shape a, Shape b) {
    const Bounds bounds{
        std::min(a.bounds.left, b.bounds.left), std::min(a.bounds.top, b.bounds.top),
        std::max(a.bounds.right, b.bounds.right), std::max(a.bounds.bottom, b.bounds.bottom)};
    return {[a = std::move(a.distance), b = std::move(b.distance)](Point p) {
                // Exact outside both shapes. Where they overlap the real edge can be further away
                // than this says, which shows once the result is shrunk.
                return std::min(a(p), b(p));
            },
            bounds};
}

Shape Intersection(Shape a, Shape b) {
    // Boxes that do not meet give a left beyond the right or a top beyond the bottom.
    const Bounds bounds{
        std::max(a.bounds.left, b.bounds.left), std::max(a.bounds.top, b.bounds.top),
        std::min(a.bounds.right, b.bounds.right), std::min(a.bounds.bottom, b.bounds.bottom)};
    return {[a = std::move(a.distance), b = std::move(b.distance)](Point p) {
                return std::max(a(p), b(p));
            },
            bounds};
}

Shape Difference(Shape a, Shape b) {
    // Cutting never adds area, so the bounds of `a` still hold. Negating b swaps its inside and
    // outside.
    const Bounds bounds = a.bounds;
    return {[a = std::move(a.distance), b = std::move(b.distance)](Point p) {
                return std::max(a(p), -b(p));
            },
            bounds};
}

Shape Grown(Shape shape, float by) {
    // Shrinking keeps the old bounds, which are larger than needed but still enclose the shape.
    const Bounds bounds = shape.bounds.Grown(std::max(by, 0.0f));
    return {[d = std::move(shape.distance), by](Point p) { return d(p) - by; }, bounds};
}

Shape Outline(Shape shape, float width) {
    const float half = width * 0.5f;
    const Bounds bounds = shape.bounds.Grown(half);
    // Keeps points within half a width of the edge on either side: a width of 2 covers old
    // distances from -1 to 1.
    return {[d = std::move(shape.distance), half](Point p) { return std::fabs(d(p)) - half; },
            bounds};
}

Shape Moved(Shape shape, Point by) {
    const Bounds b = shape.bounds;
    // The shape moves forward because the point asked about moves back.
    return {[d = std::move(shape.distance), by](Point p) { return d(p - by); },
            {b.left + by.x, b.top + by.y, b.right + by.x, b.bottom + by.y}};
}

Shape Turned(Shape shape, Point pivot, float degrees) {
    const float c = std::cos(degrees * DegreesToRadians);
    const float s = std::sin(degrees * DegreesToRadians);
    // Clockwise on screen with y down is the usual counter-clockwise formula.
    auto turn = [=](Point p, float sign) {
        const Point q = p - pivot;
        return Point{pivot.x + q.x * c - sign * q.y * s, pivot.y + sign * q.x * s + q.y * c};
    };
    // The new box encloses the turned corners of the old one, so it can be looser than the shape
    // needs.
    std::vector<Point> corners = Corners(shape.bounds);
    for (Point& corner : corners) {
        corner = turn(corner, 1.0f);
    }
    // The point is turned backwards with -1, while the corners above were turned forwards with 1.
    return {[d = std::move(shape.distance), turn](Point p) { return d(turn(p, -1.0f)); },
            Enclosing(corners)};
}

Shape Scaled(Shape shape, Point pivot, float factor) {
    const Bounds b = shape.bounds;
    auto scale = [=](float value, float origin) { return origin + (value - origin) * factor; };
    return {[d = std::move(shape.distance), pivot, factor](Point p) {
                // The last multiplication keeps the result in pixels: at factor 2, a distance of 3
                // in the old shape becomes 6. The factor must be above zero, since it divides here
                // and a negative one would swap the sides of the bounds.
                return d(pivot + (p - pivot) * (1.0f / factor)) * factor;
            },
            {scale(b.left, pivot.x), scale(b.top, pivot.y), scale(b.right, pivot.x),
             scale(b.bottom, pivot.y)}};
}

}  // namespace TesselCook
