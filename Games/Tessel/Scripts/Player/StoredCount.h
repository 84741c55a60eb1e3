#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace TesselGame {

// A stored count (tools, coins) after a signed change: never below 0, and summed in 64 bits so
// that a huge stored count cannot wrap around; the result fits an int.
inline int AddClamped(int stored, int amount) {
    const std::int64_t sum = static_cast<std::int64_t>(stored) + amount;
    return static_cast<int>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<int>::max()));
}

}  // namespace TesselGame
