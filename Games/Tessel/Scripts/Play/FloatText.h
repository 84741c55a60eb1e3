#pragma once

#include <charconv>
#include <string>

namespace TesselGame {

// A float in the fewest digits that read back as the same float ("10", "0.015"): how the play
// screen's log lines show their numbers.
inline std::string FloatText(float value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace TesselGame
