#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Games/Tessel/Scripts/Board/BaseBlockInfo.h"

namespace TesselGame {

// Whether a dealt grid can be played to the end: it has filled cells, each shows a known
// animal, and every animal lies on an even number of cells, so no tile is left without a
// partner. Empty cells are not looked at.
class PlayableBoard {
public:
    // What keeps the grid from being played, naming the first cell or animal at fault; nullopt
    // when it can be played.
    static std::optional<std::string> Problem(const std::vector<std::vector<BaseBlockInfo>>& grid);
};

}  // namespace TesselGame
