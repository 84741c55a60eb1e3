#pragma once

#include <cstdint>

namespace TesselGame {

// How a popup's close button was meant, as its layout says.
enum class GamePopupCloseType : std::int32_t {
    Normal = 0,
    Action = 1,
};

}  // namespace TesselGame
