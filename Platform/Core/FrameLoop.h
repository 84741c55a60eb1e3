#pragma once

#include <functional>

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
    // A headless run: frames fixed steps.
    void Run(int frames, float stepSeconds = DefaultStep);
    void SetRenderCallback(std::function<void()> render);

private:
    std::function<void()> render_;
};

}  // namespace Platform
