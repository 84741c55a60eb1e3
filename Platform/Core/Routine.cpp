/*
 * Implements a coroutine's waits and the ownership of its frame. Each co_await records in the
 * promise what to wait for and the frame it began in, then suspends; ready() tests that record
 * against Time, ReadyIn() turns it into a delay, and Resume() runs the body to its next wait.
 * Moving a Routine empties the source, so one object at a time owns the coroutine and destroys it.
 */
#include "Platform/Core/Routine.h"

#include <algorithm>
#include <utility>

#include "Platform/Core/Time.h"

namespace Platform {

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
    wait = WaitKind::NextFrame;
    waitFrame = Time::frameCount();
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Seconds request) {
    wait = WaitKind::GameTime;
    waitFrame = Time::frameCount();
    due = Time::timeAsDouble() + request.seconds;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(RealSeconds request) {
    wait = WaitKind::RealTime;
    waitFrame = Time::frameCount();
    due = Time::unscaledTimeAsDouble() + request.seconds;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitUntil request) {
    wait = WaitKind::Until;
    waitFrame = Time::frameCount();
    condition = std::move(request.condition);
    return {};
}

Routine::Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) {
            // This also destroys the old coroutine's locals, so it must be suspended, not the one
            // now running.
            handle_.destroy();
        }
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) {
        handle_.destroy();
    }
}

bool Routine::done() const {
    return !handle_ || handle_.done();
}

std::exception_ptr Routine::failure() const {
    return handle_ ? handle_.promise().exception : nullptr;
}

bool Routine::ready() const {
    if (done()) {
        return false;
    }
    const promise_type& promise = handle_.promise();
    // Holds even a wait of zero seconds until the next frame.
    if (Time::frameCount() <= promise.waitFrame) {
        return false;
    }
    // Waits are compared in double precision with a little slack, so a wait of exactly n
    // frames' worth of time ends on the n-th frame and not one later.
    constexpr double Slack = 1e-6;
    // With due at 0.5, a clock at 0.4999995 already passes.
    switch (promise.wait) {
        case WaitKind::None:
        case WaitKind::NextFrame:
            return true;
        case WaitKind::GameTime:
            return Time::timeAsDouble() + Slack >= promise.due;
        case WaitKind::RealTime:
            return Time::unscaledTimeAsDouble() + Slack >= promise.due;
        case WaitKind::Until:
            // An empty condition counts as met. The condition runs outside the coroutine, so what
            // it throws leaves through ready() and is not kept for failure().
            return !promise.condition || promise.condition();
    }
    return true;
}

std::optional<double> Routine::ReadyIn() const {
    if (done()) {
        return std::nullopt;
    }
    const promise_type& promise = handle_.promise();
    switch (promise.wait) {
        case WaitKind::GameTime:
            if (Time::timeScale() <= 0.0f) {
                return std::nullopt;
            }
            // Dividing by the scale turns game time into real time: 1 second left at scale 0.5 is
            // 2 real seconds.
            return std::max(0.0, (promise.due - Time::timeAsDouble()) / Time::timeScale());
        case WaitKind::RealTime:
            return std::max(0.0, promise.due - Time::unscaledTimeAsDouble());
        case WaitKind::None:
        case WaitKind::NextFrame:
        case WaitKind::Until:
            break;
    }
    return 0.0;
}

void Routine::Resume() {
    if (!done()) {
        // Reset before resuming, because the body records its next wait during resume() and a
        // later reset would erase it.
        handle_.promise().wait = WaitKind::None;
        handle_.resume();
    }
}

}  // namespace Platform
