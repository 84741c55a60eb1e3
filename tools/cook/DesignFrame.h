#pragma once

#include "Shape.h"

namespace TesselCook {

// Art is designed on a grid of a fixed number of units (128 for a tile) and drawn at any pixel
// size: `unit` pixels per design unit.
struct DesignFrame {
    float unit = 1.0f;

    Point At(float x, float y) const { return {x * unit, y * unit}; }
    float Size(float s) const { return s * unit; }
    // A rounded rectangle from its centre and half sizes, in design units.
    Shape Box(float cx, float cy, float halfWidth, float halfHeight, float corner) const {
        return RoundedBox(At(cx, cy), Size(halfWidth), Size(halfHeight), Size(corner));
    }
};

}  // namespace TesselCook
