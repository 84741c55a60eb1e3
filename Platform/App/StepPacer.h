#pragma once

#include <optional>

namespace Platform {

// When a window steps its frame loop next: at the frame rate while the screen changes or
// something under way needs steps; on a still screen only when what is under way asks
// (FrameLoop::NextStepIn), and with nothing under way not at all until input comes.
class StepPacer {
public:
    static constexpr int FramesPerSecond = 60;
    static constexpr double FrameSeconds = 1.0 / FramesPerSecond;
    // Steps in a row that drew nothing before the screen counts as still: what one step sets
    // going often shows only a step or two later.
    static constexpr int ActiveSteps = 3;

    // After a step that did or did not draw, with what the loop has under way: the seconds
    // from that step to the next, or none to wait for input.
    std::optional<double> After(bool drewFrame, std::optional<double> underWay);
    // Input came: the screen may change at once.
    void Wake() { stillSteps_ = 0; }

private:
    int stillSteps_ = 0;
};

}  // namespace Platform
