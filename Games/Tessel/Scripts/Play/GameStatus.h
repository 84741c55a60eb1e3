#pragma once

#include <cstdint>

namespace TesselGame {

// What the play screen is doing. Only Normal counts time, takes taps and tests for the end of
// the level; every popup puts the screen in Popup while it is open.
enum class GameStatus : std::int32_t {
    Normal = 0,
    OpeningAnimation = 1,
    Popup = 2,
};

}  // namespace TesselGame
