/*
 * Runs the engine frame by frame over global state: clocks, input, world and message queue are
 * shared, so the constructor refuses a second loop and resets them all. Step does the work of a
 * frame; NextStepIn then picks the soonest need among what is still under way. A request made
 * through StepWithin counts for one step only.
 */
#include "Platform/Core/FrameLoop.h"

#include <algorithm>
#include <stdexcept>

#include "Platform/Core/HostMessages.h"
#include "Platform/Core/Input.h"
#include "Platform/Core/StepGuard.h"
#include "Platform/Core/Time.h"
#include "Platform/Core/World.h"

namespace Platform {
namespace {
const FrameLoop* g_current = nullptr;
// The soonest step asked for during the last step.
std::optional<double> g_asked;

void Sooner(std::optional<double>& next, std::optional<double> in) {
    if (in && (!next || *in < *next)) {
        next = in;
    }
}
}  // namespace

FrameLoop::FrameLoop() {
    // The throw comes before any reset, so a refused second loop leaves the running one untouched.
    if (g_current != nullptr) {
        throw std::logic_error("a frame loop is already running");
    }
    g_current = this;
    Time::Reset();
    Input::Reset();
    HostMessages::Clear();
    g_asked.reset();
    World::Get().Reset();
}

FrameLoop::~FrameLoop() {
    World::Get().Reset();
    HostMessages::Clear();
    g_current = nullptr;
}

void FrameLoop::Step(float rawDeltaSeconds) {
    World& world = World::Get();
    // Cleared before anything runs, so requests made during this step last until NextStepIn reads
    // them.
    g_asked.reset();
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

std::optional<double> FrameLoop::NextStepIn() const {
    std::optional<double> next = g_asked;
    Sooner(next, World::Get().NextStepIn());
    if (Input::AnythingHeld() || HostMessages::AnyPending()) {
        Sooner(next, 0.0);
    }
    // Only an existing wait is capped; an empty one stays empty.
    if (next) {
        *next = std::min(*next, static_cast<double>(Time::maximumDeltaTime()));
    }
    return next;
}

void FrameLoop::StepWithin(double seconds) {
    Sooner(g_asked, std::max(0.0, seconds));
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
