#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "Games/Tessel/Scripts/Board/BaseBlockInfo.h"
#include "support/FuzzCheck.h"

namespace Fuzz {

// What every parsed grid promises: rectangular, each cell's row and column are its place, and a
// cell is either empty or filled. Answers the number of filled cells.
inline std::size_t CheckGrid(const std::vector<std::vector<TesselGame::BaseBlockInfo>>& grid) {
    std::size_t filled = 0;
    for (std::size_t row = 0; row < grid.size(); ++row) {
        FUZZ_CHECK(grid[row].size() == grid.front().size());
        for (std::size_t col = 0; col < grid[row].size(); ++col) {
            const TesselGame::BaseBlockInfo& cell = grid[row][col];
            FUZZ_CHECK(cell.rowIndex == static_cast<std::int32_t>(row));
            FUZZ_CHECK(cell.colIndex == static_cast<std::int32_t>(col));
            FUZZ_CHECK(cell.blockType == TesselGame::BlockType_None ||
                       cell.blockType == TesselGame::BlockType_Fill);
            filled += cell.blockType == TesselGame::BlockType_Fill ? 1 : 0;
        }
    }
    return filled;
}

}  // namespace Fuzz
