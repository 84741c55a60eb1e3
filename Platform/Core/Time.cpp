/*
 * Holds the frame clocks in one global record, which Advance moves on by one step and the getters
 * read. The running totals are kept in double and narrowed only in the float getters, so small
 * steps are not lost as the totals grow.
 */
#include "Platform/Core/Time.h"

#include <algorithm>
#include <cmath>

namespace Platform {
namespace {

struct Clocks {
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    double time = 0.0;
    double unscaledTime = 0.0;
    float timeScale = 1.0f;
    float maximumDeltaTime = Time::DefaultMaximumDeltaTime;
    std::int64_t frameCount = 0;
};

Clocks g_clocks;

}  // namespace

float Time::deltaTime() {
    return g_clocks.deltaTime;
}
float Time::unscaledDeltaTime() {
    return g_clocks.unscaledDeltaTime;
}
float Time::time() {
    return static_cast<float>(g_clocks.time);
}
float Time::unscaledTime() {
    return static_cast<float>(g_clocks.unscaledTime);
}
double Time::timeAsDouble() {
    return g_clocks.time;
}
double Time::unscaledTimeAsDouble() {
    return g_clocks.unscaledTime;
}
float Time::timeScale() {
    return g_clocks.timeScale;
}
float Time::maximumDeltaTime() {
    return g_clocks.maximumDeltaTime;
}
std::int64_t Time::frameCount() {
    return g_clocks.frameCount;
}

void Time::SetTimeScale(float scale) {
    if (std::isfinite(scale) && scale >= 0.0f) {
        g_clocks.timeScale = scale;
    }
}

void Time::SetMaximumDeltaTime(float seconds) {
    if (std::isfinite(seconds) && seconds > 0.0f) {
        g_clocks.maximumDeltaTime = seconds;
    }
}

// Restores the time scale and the maximum step too, not just the totals.
void Time::Reset() {
    g_clocks = Clocks{};
}

void Time::Advance(float rawDeltaSeconds) {
    // std::clamp would let a NaN through, and once added it would stay in the totals for good.
    const float raw = std::isfinite(rawDeltaSeconds) ? rawDeltaSeconds : 0.0f;
    g_clocks.unscaledDeltaTime = std::clamp(raw, 0.0f, g_clocks.maximumDeltaTime);
    // With a maximum of 1/3 s and a scale of 0.5, a raw step of 2 s adds 1/3 s of unscaled time
    // and 1/6 s of game time.
    g_clocks.deltaTime = g_clocks.unscaledDeltaTime * g_clocks.timeScale;
    g_clocks.time += g_clocks.deltaTime;
    g_clocks.unscaledTime += g_clocks.unscaledDeltaTime;
    ++g_clocks.frameCount;
}

}  // namespace Platform
