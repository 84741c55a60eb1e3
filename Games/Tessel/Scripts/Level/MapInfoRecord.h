#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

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
    static std::string Encode(const MapInfo& info);
    // Throws RecordFormatError unless the text is such an object with every field of the right
    // type, a grid of at least one row whose rows all have row 0's length (at least one cell),
    // every blockType 0 or 1, each cell's row and column matching its place, and gameLevels
    // equal to expectedLevel. Keys it does not know are ignored.
    static MapInfo Decode(std::string_view text, int expectedLevel);
};

}  // namespace TesselGame
