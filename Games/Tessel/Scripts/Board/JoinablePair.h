#pragma once

#include <vector>

#include "Games/Tessel/Scripts/Board/BlockInfo.h"
#include "Games/Tessel/Scripts/Board/GridPoint.h"

namespace TesselGame {

// Two tiles that can be removed together and the line that joins them, from first to second.
// The cells point into the board they were found on.
struct JoinablePair {
    BlockInfo* first = nullptr;
    BlockInfo* second = nullptr;
    std::vector<GridPoint> path;
};

}  // namespace TesselGame
