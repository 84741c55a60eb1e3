#pragma once

#include <cstdint>

namespace TesselGame {

// What a cell holds. A removed tile leaves BlockType_None, exactly like a cell empty from the
// start.
enum BlockType : std::int32_t {
    BlockType_None = 0,
    BlockType_Fill = 1,
};

}  // namespace TesselGame
