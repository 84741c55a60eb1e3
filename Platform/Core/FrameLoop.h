#pragma once

#include <functional>
#include <optional>

namespace Platform {

// Drives the scene engine. One frame loop exists at a time; making one starts from a clean
// state (an empty scene named "", time 0, no input, no pending messages) and destroying it
// destroys every object (OnDestroy runs).
//
// Step runs one frame in this order: clocks, input, Start of behaviours that have not started
// (made before this frame), Update, routines, tweens, the frame's destructions, scene loads,
// host messages, render. Start and Update go over the objects active at the beginning of the
// frame, top-level objects in order and children depth-first in sibling order; what is made
// during the frame starts in the next one. A pause is simply not stepping.
class FrameLoop {
public:
    static constexpr float DefaultStep = 1.0f / 60.0f;

    FrameLoop();
    ~FrameLoop();
    FrameLoop(const FrameLoop&) = delete;
    FrameLoop& operator=(const FrameLoop&) = delete;

    void Step(float rawDeltaSeconds);
    // How long, in seconds of real time, the loop may wait before its next step for what is
    // under way to go on as it would at every frame: 0 for the next frame (a tween, a routine
    // waiting a frame or a condition, a pointer or key held, a step asked for), never longer
    // than the longest step so that game time keeps up with the clock; none when nothing goes
    // on until input or a host message comes (a still screen). Asked after a step.
    std::optional<double> NextStepIn() const;
    // Asks for another step within `seconds` of real time, from a step: what changes with time
    // outside routines and tweens asks anew at each step (a running clock, a settling scroll,
    // a playing animation).
    static void StepWithin(double seconds = 0.0);
    // A headless run: frames fixed steps.
    void Run(int frames, float stepSeconds = DefaultStep);
    void SetRenderCallback(std::function<void()> render);

private:
    std::function<void()> render_;
};

}  // namespace Platform
