#pragma once

#include <optional>

#include "Games/Tessel/Scripts/Board/Board.h"
#include "Games/Tessel/Scripts/Board/GridPoint.h"

namespace TesselGame {

// Where the keyboard's cursor on the board goes. It rests on cells and moves between tiles:
// an arrow skips the empty cells to the nearest tile of the same row or column in its
// direction; when that line holds none ahead, it goes to the nearest tile ahead anywhere,
// sideways steps counting double, so every tile can be reached. With no tile ahead it stays.
class BoardCursor {
public:
    // step: x columns to the right, y rows down (one of them 1 or -1, the other 0).
    static GridPoint Next(const Board& board, GridPoint from, GridPoint step);
    // Where the cursor starts: the tile nearest the board's middle, the first in reading order of a
    // tie; none
    // on a board without tiles.
    static std::optional<GridPoint> Start(const Board& board);
};

}  // namespace TesselGame
