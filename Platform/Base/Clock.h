#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace Platform {

// The wall clock and the monotonic clock behind one seam, so tests can set the time.
class ClockSource {
public:
    virtual ~ClockSource() = default;
    // Whole milliseconds since 1970-01-01 00:00:00 UTC.
    virtual std::int64_t UnixMillis() const = 0;
    // Seconds on a clock that never goes back; the frame loop's real time.
    virtual double MonotonicSeconds() const = 0;
    // Offset of local time from UTC in seconds at the current instant.
    virtual std::int64_t LocalOffsetSeconds() const = 0;
};

class Clock {
public:
    static std::int64_t UnixMillis();
    static double MonotonicSeconds();
    // The local calendar date as "yyyy-MM-dd".
    static std::string LocalDate();

    static void Set(std::shared_ptr<ClockSource> source);
    static void Reset();
};

// A clock that moves only when told to; tests install it with Clock::Set.
class ManualClock : public ClockSource {
public:
    ManualClock(std::int64_t unixMillis, std::int64_t localOffsetSeconds = 0)
        : unixMillis_(unixMillis), localOffsetSeconds_(localOffsetSeconds) {}
    std::int64_t UnixMillis() const override { return unixMillis_; }
    double MonotonicSeconds() const override { return monotonic_; }
    std::int64_t LocalOffsetSeconds() const override { return localOffsetSeconds_; }

    void Advance(double seconds) {
        monotonic_ += seconds;
        unixMillis_ += static_cast<std::int64_t>(seconds * 1000.0);
    }
    void SetUnixMillis(std::int64_t value) { unixMillis_ = value; }

private:
    std::int64_t unixMillis_;
    std::int64_t localOffsetSeconds_;
    double monotonic_ = 0.0;
};

}  // namespace Platform
