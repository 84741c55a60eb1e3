#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "Games/Tessel/Scripts/Board/BaseBlockInfo.h"

namespace TesselGame {

// The text of a level map file: one line per board row, one comma-separated field per cell, and
// a cell is filled when its field is exactly "1". A UTF-8 byte-order mark is skipped; lines end
// at "\r\n", "\n" or "\r", and a break after the last line adds no row.
class LevelMask {
public:
    using Grid = std::vector<std::vector<BaseBlockInfo>>;

    // Far above the largest board that fits a screen; a larger file is not a level map.
    static constexpr std::size_t MaxBytes = 1024u * 1024u;

    // Cells carry their row and column; no kinds yet. Throws LevelDataError naming source (the
    // file's path) when the text has no line or a line's field count differs from the first's.
    static Grid Parse(std::string_view text, std::string_view source);
    // Parse for a board to deal: every field must also be "0" or "1", and the filled cells
    // must pair up (an even number, at least two). A mask that breaks a rule would be dealt
    // with a tile that has no partner and stored for good, so it throws LevelDataError instead.
    static Grid ParsePlayable(std::string_view text, std::string_view source);
};

}  // namespace TesselGame
