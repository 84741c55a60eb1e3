#pragma once

#include <string_view>
#include <vector>

#include "Mask.h"

namespace TesselLevels {

// One character of level: a figure that can be drawn at any grid size, in a few variants that
// differ in how much of the grid they fill (a thin ring, a thick ring, a moat in a block...).
struct ShapeFamily {
    std::string_view name;
    int variants;
    // Only a plain block may fill its whole grid; any other figure that leaves no gap at some
    // size has lost its character there.
    bool mayFillGrid;
    // Rows per column at which the figure looks right (a disc wants a square grid); 0 when it
    // may stretch to the shape of the play area.
    double aspect;
    // Answers a mask of exactly columns x rows cells, or one with no filled cell when the
    // figure cannot be told apart at that size (a frame with no room for its hole).
    Mask (*draw)(int columns, int rows, int variant);
};

const std::vector<ShapeFamily>& ShapeFamilies();
const ShapeFamily* FindShapeFamily(std::string_view name);

}  // namespace TesselLevels
