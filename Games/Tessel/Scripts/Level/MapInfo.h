#pragma once

#include <cstdint>
#include <vector>

#include "Games/Tessel/Scripts/Board/BaseBlockInfo.h"

namespace TesselGame {

// A level's record: the dealt grid, fixed for good after the first deal, and the result of the
// most recent win.
struct MapInfo {
    // Row i is line i of the level map file (row 0 at the top of the board).
    std::vector<std::vector<BaseBlockInfo>> m_blockBaseInfoList;
    std::int32_t gameLevels = 0;
    std::int32_t scoreObtained = 0;
    std::int32_t starObtained = 0;

    // The empty border of the mask, used to centre the filled part on screen. A row without a
    // filled cell counts with its full length; a column without one counts with the row count.
    // Leading columns empty in every row.
    int getLeftMarginNum() const;
    // The widest filled span within any single row (first to last filled cell); 0 when none.
    int getFillColNum() const;
    // Leading rows empty in every column of row 0's width.
    int getTopMarginNum() const;
    // The tallest filled span within any single column; 0 when none.
    int getFillRowNum() const;

    bool operator==(const MapInfo&) const = default;
};

}  // namespace TesselGame
