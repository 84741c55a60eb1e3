#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Games/Tessel/Scripts/Board/Board.h"

namespace TesselGame::Testing {

// A board drawn as text, row 0 first: a letter is a tile of that kind (the kind's name is the
// letter), '.' a cell empty from the start, '*' a cell whose tile was removed and '?' a tile
// without a kind. Cell (column c, row r) covers the unit square with its lower-left corner at
// (c, rowCount - 1 - r), so row 0 is on top.
inline Board MakeBoard(const std::vector<std::string_view>& rows) {
    Board board;
    const auto rowCount = static_cast<std::int32_t>(rows.size());
    for (std::int32_t r = 0; r < rowCount; ++r) {
        std::vector<BlockInfo> cells;
        for (std::int32_t c = 0; c < static_cast<std::int32_t>(rows[r].size()); ++c) {
            const char symbol = rows[r][c];
            BlockInfo cell;
            cell.rowIndex = r;
            cell.colIndex = c;
            cell.blockIndex = {c, r};
            cell.rect = {static_cast<float>(c), static_cast<float>(rowCount - 1 - r), 1.0f, 1.0f};
            if (symbol == '*') {
                cell.removed = true;
            } else if (symbol != '.') {
                cell.blockType = BlockType_Fill;
                if (symbol != '?') {
                    cell.animationName = std::string(1, symbol);
                }
            }
            cells.push_back(cell);
        }
        board.m_blockInfoList.push_back(std::move(cells));
    }
    return board;
}

inline BlockInfo& CellAt(Board& board, GridPoint point) {
    return board.m_blockInfoList.at(static_cast<std::size_t>(point.y))
        .at(static_cast<std::size_t>(point.x));
}

}  // namespace TesselGame::Testing
