#pragma once

#include <cstdint>

namespace Platform {

// The frame loop's clocks. Each frame's raw step is clamped to 0 .. maximumDeltaTime (a long
// hitch does not make the game jump), then scaled by timeScale into game time.
class Time {
public:
    static constexpr float DefaultMaximumDeltaTime = 1.0f / 3.0f;

    // Game time of this frame's step, scaled.
    static float deltaTime();
    // This frame's step before scaling (still clamped).
    static float unscaledDeltaTime();
    // Game time at the start of this frame: the sum of the scaled steps.
    static float time();
    // The sum of the unscaled steps.
    static float unscaledTime();
    static float timeScale();
    // 0 stops game time; a negative or non-finite value is ignored.
    static void SetTimeScale(float scale);
    static float maximumDeltaTime();
    static void SetMaximumDeltaTime(float seconds);
    // Frames stepped so far; the first frame is 1.
    static std::int64_t frameCount();

    // The same clocks in double precision, for waits that must not drift.
    static double timeAsDouble();
    static double unscaledTimeAsDouble();

private:
    friend class FrameLoop;
    static void Reset();
    static void Advance(float rawDeltaSeconds);
};

}  // namespace Platform
