#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Games/Tessel/Scripts/Board/BlockType.h"

namespace TesselGame {

// One cell of a level mask, as the level record stores it.
struct BaseBlockInfo {
    BlockType blockType = BlockType_None;
    // The animal kind dealt onto a filled cell; absent on empty cells.
    std::optional<std::string> animationName;
    std::int32_t rowIndex = 0;
    std::int32_t colIndex = 0;

    bool operator==(const BaseBlockInfo&) const = default;
};

}  // namespace TesselGame
