#pragma once

#include <functional>

#include "Colour.h"
#include "Shape.h"

namespace TesselCook {

// The colour a fill puts at each point.
using Paint = std::function<Colour(Point)>;

Paint Solid(Colour colour);
// From `fromColour` at `from` to `toColour` at `to`, held beyond both ends.
Paint Linear(Point from, Colour fromColour, Point to, Colour toColour);
// From `inner` at the centre to `outer` at `radius` and beyond.
Paint Radial(Point centre, float radius, Colour inner, Colour outer);

}  // namespace TesselCook
