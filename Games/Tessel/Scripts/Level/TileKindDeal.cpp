/*
 * Deals animals onto the filled cells of a mask so that each kind lies on an even number of them.
 * The number of kinds grows with the board between fixed limits. Deal builds one list of names,
 * doubles it, mixes it and hands the names out in reading order.
 */
#include "Games/Tessel/Scripts/Level/TileKindDeal.h"

#include "Games/Tessel/Scripts/Board/TesselExtensions.h"
#include "Games/Tessel/Scripts/Level/AnimalKinds.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

namespace TesselGame {

int TileKindDeal::KindCount(int filledCells) {
    // 28 kinds * 0.8 caps the count at 22; the cap is truncated before the minimum is taken.
    const double cap = std::trunc(static_cast<double>(AnimalKinds.size()) * 0.8);
    // 40 filled cells give 15 kinds. 10 give 3.75, cut to 3 and raised to 4; 100 give 37, capped
    // at 22.
    const double byCells = std::trunc(static_cast<double>(filledCells) * 0.5 * 0.75);
    return std::max(static_cast<int>(std::min(cap, byCells)), 4);
}

void TileKindDeal::Deal(std::vector<std::vector<BaseBlockInfo>>& grid) {
    const int filled = TesselExtensions::NeedFillBlockNum(grid);

    std::vector<std::string> kinds(AnimalKinds.begin(), AnimalKinds.end());
    TesselExtensions::ListRandom(kinds);
    const int kindCount = KindCount(filled);

    std::vector<std::optional<std::string>> names;
    // The filled count must be even, or the names would not cover every filled cell.
    const int pairs = filled / 2;
    names.reserve(static_cast<std::size_t>(pairs) * 2);
    for (int p = 0; p < pairs; ++p) {
        // Kinds repeat in turn: 12 filled cells make 6 pairs of 4 kinds, so the first two kinds
        // get two pairs each.
        names.emplace_back(kinds[static_cast<std::size_t>(p % kindCount)]);
    }
    // A copy, because insert may not take a range from the vector it grows.
    const auto firstHalf = names;
    names.insert(names.end(), firstHalf.begin(), firstHalf.end());
    TesselExtensions::ListRandom(names);

    for (std::size_t row = 0; row < grid.size(); ++row) {
        for (std::size_t column = 0; column < grid[row].size(); ++column) {
            BaseBlockInfo& cell = grid[row][column];
            cell.rowIndex = static_cast<std::int32_t>(row);
            cell.colIndex = static_cast<std::int32_t>(column);
            if (cell.blockType == BlockType_Fill) {
                cell.animationName = TesselExtensions::PopAt(names, 0);
            }
        }
    }
}

}  // namespace TesselGame
