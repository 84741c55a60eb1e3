#include "Games/Tessel/Scripts/Level/LevelClock.h"

namespace TesselGame {
namespace {

constexpr float kSecondsPerTileUnit = 1.1f;  // two units a tile: 2.2 s per tile
constexpr float kHardShare = 2.0f / 3.0f;

}  // namespace

Difficulty LevelClock::DifficultyOf(std::int32_t stored) {
    return stored == static_cast<std::int32_t>(Difficulty::Hard) ? Difficulty::Hard
                                                                 : Difficulty::Easy;
}

float LevelClock::TimeLimitSeconds(std::int32_t filledTiles, Difficulty difficulty) {
    // The doubled count as a float, times 1.1 in single precision: Easy keeps the limit to the
    // last bit.
    const float easy = static_cast<float>(filledTiles * 2) * kSecondsPerTileUnit;
    return difficulty == Difficulty::Hard ? easy * kHardShare : easy;
}

}  // namespace TesselGame
