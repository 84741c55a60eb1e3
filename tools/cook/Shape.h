#pragma once

#include <functional>
#include <vector>

namespace TesselCook {

// A point in picture pixels: x to the right, y downwards, pixel centres at half units.
struct Point {
    float x = 0.0f;
    float y = 0.0f;

    Point operator+(Point o) const { return {x + o.x, y + o.y}; }
    Point operator-(Point o) const { return {x - o.x, y - o.y}; }
    Point operator*(float s) const { return {x * s, y * s}; }
};

float Dot(Point a, Point b);
float Length(Point p);

// The pixels a shape can reach, so a fill skips the rest of the picture.
struct Bounds {
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;

    Bounds Grown(float by) const { return {left - by, top - by, right + by, bottom + by}; }
};

// A shape as its signed distance in pixels: negative inside, positive outside. Drawing turns the
// distance into coverage, which gives smooth edges at any size without supersampling.
struct Shape {
    std::function<float(Point)> distance;
    Bounds bounds;

    float operator()(Point p) const { return distance(p); }
};

Shape Circle(Point centre, float radius);
Shape Ellipse(Point centre, float radiusX, float radiusY);
// A rectangle from its centre and half sizes, its corners rounded by `corner`.
Shape RoundedBox(Point centre, float halfWidth, float halfHeight, float corner);
// A line from a to b with round ends, `radius` thick on each side.
Shape Capsule(Point a, Point b, float radius);
// A closed polygon; the points may turn either way.
Shape Polygon(std::vector<Point> points);
// `tips` points at `outer` radius and notches at `inner`, the first tip straight up when
// `turn` is 0 (degrees, clockwise).
Shape Star(Point centre, float outer, float inner, int tips, float turn = 0.0f);
// A heart whose width is about `size`.
Shape Heart(Point centre, float size);
// A paw print: a pad and four toes, about `size` across.
Shape Paw(Point centre, float size);
// The part of a ring between two angles (degrees, 0 up, clockwise), with round ends.
Shape Arc(Point centre, float radius, float thickness, float fromDegrees, float toDegrees);

Shape Union(Shape a, Shape b);
Shape Intersection(Shape a, Shape b);
// `a` without `b`.
Shape Difference(Shape a, Shape b);
// Wider by `by` pixels on every side (narrower when negative); corners get rounded.
Shape Grown(Shape shape, float by);
// Only the outline, `width` thick, centred on the edge.
Shape Outline(Shape shape, float width);
Shape Moved(Shape shape, Point by);
// Turned round `pivot` by `degrees` clockwise.
Shape Turned(Shape shape, Point pivot, float degrees);
// Scaled round `pivot`.
Shape Scaled(Shape shape, Point pivot, float factor);

}  // namespace TesselCook
