#pragma once

#include <vector>

#include "Games/Tessel/Scripts/Board/BaseBlockInfo.h"

namespace TesselGame {

// Puts animal kinds on the filled cells of a freshly read mask so that every kind covers an even
// number of cells and the board can be cleared pair by pair.
class TileKindDeal {
public:
    // How many kinds a board of this many filled cells uses: three for every eight cells, at
    // least 4 and at most 22.
    static int KindCount(int filledCells);

    // Sets every cell's row and column and gives each filled cell, row by row, a kind. With an
    // odd number of filled cells the last one, row by row, gets none.
    static void Deal(std::vector<std::vector<BaseBlockInfo>>& grid);
};

}  // namespace TesselGame
