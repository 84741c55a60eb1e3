#pragma once

#include <algorithm>
#include <cstdint>

namespace TesselCook {

// A fixed little generator (xorshift), so every build scatters the same shapes in the same
// places.
class Scatter {
public:
    explicit Scatter(std::uint32_t seed) : state_(seed) {}

    // From low up to high.
    float Next(float low, float high) {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return low + (high - low) * float(state_ % 100000u) / 100000.0f;
    }
    // One of 0 to count - 1.
    int Pick(int count) { return std::min(count - 1, static_cast<int>(Next(0, float(count)))); }

private:
    std::uint32_t state_;
};

}  // namespace TesselCook
