/*
 * Runs the engine one frame at a time over global state that the clocks, input, messages and world
 * share. The constructor claims the single loop slot and resets that state, Step takes each frame
 * through the subsystems in a fixed order, and the destructor empties the world and frees the
 * slot.
 */
#include "Platform/Core/FrameLoop.h"

#include <stdexcept>

#include "Platform/Core/HostMessages.h"
#include "Platform/Core/Input.h"
#include "Platform/Core/StepGuard.h"
#include "Platform/Core/Time.h"
#include "Platform/Core/World.h"

namespace Platform {
namespace {
const FrameLoop* g_current = nullptr;
}  // namespace

FrameLoop::FrameLoop() {
    // Checked before any reset, so a refused second loop leaves the running one's state untouched.
    if (g_current != nullptr) {
        throw std::logic_error("a frame loop is already running");
    }
    g_current = this;
    Time::Reset();
    Input::Reset();
    HostMessages::Clear();
    World::Get().Reset();
}

FrameLoop::~FrameLoop() {
    World::Get().Reset();
    HostMessages::Clear();
    g_current = nullptr;
}

void FrameLoop::Step(float rawDeltaSeconds) {
    World& world = World::Get();
    Time::Advance(rawDeltaSeconds);
    Input::BeginFrame();
    world.StartAndUpdate();
    world.StepRoutines();
    world.StepTweens();
    world.ProcessDestruction();
    world.ProcessSceneLoads();
    HostMessages::DeliverPending();
    if (render_) {
        RunStep("render", "frame loop", render_);
    }
}

void FrameLoop::Run(int frames, float stepSeconds) {
    for (int i = 0; i < frames; ++i) {
        Step(stepSeconds);
    }
}

void FrameLoop::SetRenderCallback(std::function<void()> render) {
    render_ = std::move(render);
}

}  // namespace Platform
