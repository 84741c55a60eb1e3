#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "Games/Tessel/Scripts/Level/MapInfo.h"

namespace TesselGame {

// A record text that does not hold a usable MapInfo; what() says what is wrong with it.
class RecordFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The text of a level record file: a JSON object whose keys are MapInfo's field names,
//   {"m_blockBaseInfoList": [[{"blockType": 1, "animationName": "Panda", "rowIndex": 0,
//     "colIndex": 0}, ...], ...], "gameLevels": 3, "scoreObtained": 0, "starObtained": 0}
// with null for a cell without a kind, so that tools and people can read and write it.
class MapInfoRecord {
public:
    // Far above the largest record a board can make; a larger file is not a record.
    static constexpr std::size_t MaxBytes = 1024u * 1024u;

    static std::string Encode(const MapInfo& info);
    // Throws RecordFormatError unless the text is such an object with a grid of at least one
    // row whose rows all have row 0's length (at least one cell), every cell with a blockType
    // of 0 or 1, and every field present of the right type. Keys it does not know are ignored,
    // and an empty cell may have no "animationName". What can be mended without guessing is
    // mended, each mend told in repairs: gameLevels becomes expectedLevel, a missing score or
    // star count 0, a star count outside 0 to 3 the nearest of them, and a cell's row and
    // column those of its place.
    static MapInfo Decode(std::string_view text, int expectedLevel,
                          std::vector<std::string>* repairs = nullptr);
};

}  // namespace TesselGame
