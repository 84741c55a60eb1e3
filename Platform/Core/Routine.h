#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <optional>

namespace Platform {

// What a routine can wait for. Every wait lasts at least until the next frame.
struct NextFrame {};
// Game time: scaled by Time::timeScale, so it stands still while the game is paused.
struct Seconds {
    float seconds = 0.0f;
};
// Unscaled time: keeps running whatever the time scale.
struct RealSeconds {
    float seconds = 0.0f;
};
// Checked once a frame, from the next frame on.
struct WaitUntil {
    std::function<bool()> condition;
};

// A frame-stepped routine: a C++20 coroutine whose body runs at once, up to its first co_await,
// when it is called; the frame loop resumes it after Update once its wait is over. Hand it to
// Behaviour::StartCoroutine, which owns it from then on: it ends with its behaviour's object and
// is never resumed after that. Only the waits above can be awaited.
//
//     Routine Blink() {
//         co_await Seconds{0.5f};
//         ...
//     }
//     StartCoroutine(Blink());
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    enum class WaitKind { None, NextFrame, GameTime, RealTime, Until };

    struct promise_type {
        WaitKind wait = WaitKind::None;
        double due = 0.0;
        std::int64_t waitFrame = 0;
        std::function<bool()> condition;
        std::exception_ptr exception;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }

        std::suspend_always await_transform(NextFrame);
        std::suspend_always await_transform(Seconds wait);
        std::suspend_always await_transform(RealSeconds wait);
        std::suspend_always await_transform(WaitUntil wait);
    };

    Routine() = default;
    Routine(Routine&& other) noexcept;
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Finished (ran to its end or threw) or empty.
    bool done() const;
    // Whether its wait is over in the current frame.
    bool ready() const;
    // Seconds of real time from the current frame until its wait may be over: 0 for a wait of
    // a frame or a condition, none for a finished routine or game time that stands still.
    std::optional<double> ReadyIn() const;
    // Runs the body up to its next wait; rethrows nothing (see failure()).
    void Resume();
    // What ended the routine with an exception, if anything did.
    std::exception_ptr failure() const;

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

// Names one started routine of a behaviour, so it can be stopped on its own.
struct RoutineHandle {
    std::uint64_t id = 0;
    bool operator==(const RoutineHandle&) const = default;
};

}  // namespace Platform
