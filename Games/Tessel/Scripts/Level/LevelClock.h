#pragma once

#include <cstdint>

namespace TesselGame {

// The difficulties a player can choose, as stored.
enum class Difficulty : std::int32_t { Easy = 1, Hard = 2 };

// The clock of a level: 2.2 s a tile on Easy, two thirds of that on Hard. The stars are shares of
// this limit, so their time thresholds follow it.
struct LevelClock {
    // Only a stored Hard shortens the clock; the first run stores Easy.
    static Difficulty DifficultyOf(std::int32_t stored);
    static float TimeLimitSeconds(std::int32_t filledTiles, Difficulty difficulty);
};

}  // namespace TesselGame
