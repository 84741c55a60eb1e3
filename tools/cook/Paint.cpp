/*
 * Builds paints as small functions that capture their colours and geometry by value, so they
 * outlive the call.
 */
#include "Paint.h"

#include <algorithm>

namespace TesselCook {

Paint Solid(Colour colour) {
    return [colour](Point) { return colour; };
}

Paint Linear(Point from, Colour fromColour, Point to, Colour toColour) {
    const Point axis = to - from;
    // The floor avoids dividing by zero: if both ends coincide, the whole paint is `fromColour`.
    const float lengthSquared = std::max(Dot(axis, axis), 1e-6f);
    return [=](Point p) {
        const float t = std::clamp(Dot(p - from, axis) / lengthSquared, 0.0f, 1.0f);
        return Mix(fromColour, toColour, t);
    };
}

Paint Radial(Point centre, float radius, Colour inner, Colour outer) {
    return [=](Point p) {
        return Mix(inner, outer, std::clamp(Length(p - centre) / radius, 0.0f, 1.0f));
    };
}

}  // namespace TesselCook
