#pragma once

#include <cstdint>

namespace TesselGame {

// A cell position: x is the column (0 = left), y the row (0 = top). Points just outside the board
// are legal; they name the ring of virtual empty cells a link line may run through.
struct GridPoint {
    std::int32_t x = 0;
    std::int32_t y = 0;

    constexpr bool operator==(const GridPoint&) const = default;
};

}  // namespace TesselGame
