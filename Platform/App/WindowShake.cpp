#include "Platform/App/WindowShake.h"

#include <atomic>
#include <cmath>

#include "Platform/Base/Clock.h"

namespace Platform {
namespace {

// Monotonic seconds at which the running shake ends; 0 for none.
std::atomic<double> g_until{0.0};
std::atomic<float> g_length{WindowShake::DefaultSeconds};

}  // namespace

void WindowShake::Start(float seconds) {
    g_length = seconds;
    g_until = Clock::MonotonicSeconds() + seconds;
}

bool WindowShake::Shaking(double nowSeconds) {
    return nowSeconds < g_until.load();
}

std::pair<int, int> WindowShake::Offset(double nowSeconds) {
    const double left = g_until.load() - nowSeconds;
    if (left <= 0.0) {
        return {0, 0};
    }
    // Fast side-to-side swings that die down towards the end.
    const double fade = left / static_cast<double>(g_length.load());
    const double swing = std::sin(nowSeconds * 2.0 * 3.14159265358979 * 25.0);
    return {static_cast<int>(std::lround(Amplitude * fade * swing)),
            static_cast<int>(std::lround(Amplitude * 0.5 * fade * std::cos(nowSeconds * 97.0)))};
}

}  // namespace Platform
