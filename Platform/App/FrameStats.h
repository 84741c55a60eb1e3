#pragma once

#include <string>

namespace Platform {

// What a windowed run cost in frames, for `--frame-stats`: how steady the steps came and how
// many of them had to draw.
struct FrameStats {
    // A step that comes this much later than planned is one a player can see stutter.
    static constexpr double LateFactor = 1.5;

    double startSeconds = 0.0;  // monotonic time the program started
    double firstStep = -1.0;
    double lastStep = -1.0;
    double firstDrawn = -1.0;  // seconds after the start; negative until a frame is drawn
    double longestGap = 0.0;
    long long steps = 0;
    long long drawn = 0;
    long long late = 0;

    // Counts a step taken at `now` (monotonic seconds) that did or did not draw a frame;
    // `plannedGap` is how long after the step before it was meant to come.
    void Count(double now, bool drewFrame, double plannedGap);
    // "frames: 600 steps in 10.00 s (60.0 a second), 12 drawn, first drawn 0.15 s after start,
    // longest step gap 17.1 ms, 0 late"
    std::string Line() const;
};

}  // namespace Platform
