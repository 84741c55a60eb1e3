/*
 * Answers every time query through one replaceable ClockSource, the system's until Set installs
 * another. The mutex covers only fetching or swapping the shared pointer; the reading itself
 * happens outside it. LocalDate builds its text from the same source, so a manual clock sets the
 * date too.
 */
#include "Platform/Base/Clock.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <mutex>

namespace Platform {
namespace {

class SystemClock : public ClockSource {
public:
    std::int64_t UnixMillis() const override {
        using namespace std::chrono;
        return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    }
    double MonotonicSeconds() const override {
        using namespace std::chrono;
        // Counted from an arbitrary start, so only differences between two readings mean anything.
        return duration<double>(steady_clock::now().time_since_epoch()).count();
    }
    std::int64_t LocalOffsetSeconds() const override {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        return local.tm_gmtoff;
    }
};

std::mutex g_mutex;

// Hands out a reference to the shared pointer itself, so callers must hold g_mutex while they use
// it.
std::shared_ptr<ClockSource>& Current() {
    static std::shared_ptr<ClockSource> source = std::make_shared<SystemClock>();
    return source;
}

// Returns a copy, which keeps the clock alive through the caller's reading even if Set replaces it
// meanwhile.
std::shared_ptr<ClockSource> Source() {
    std::lock_guard lock(g_mutex);
    return Current();
}

}  // namespace

std::int64_t Clock::UnixMillis() {
    return Source()->UnixMillis();
}
double Clock::MonotonicSeconds() {
    return Source()->MonotonicSeconds();
}

std::string Clock::LocalDate() {
    const auto source = Source();
    // The offset is added first and the sum split as UTC, so the zone is not applied twice. At
    // 86399000 ms with an offset of 3600, 89999 s gives 1970-01-02.
    const std::time_t local =
        static_cast<std::time_t>(source->UnixMillis() / 1000 + source->LocalOffsetSeconds());
    std::tm date{};
    gmtime_r(&local, &date);
    // Room for any int the fields may hold, so the text is never cut.
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.tm_year + 1900, date.tm_mon + 1,
                  date.tm_mday);
    return text;
}

// The source must not be null, as every reading dereferences it.
void Clock::Set(std::shared_ptr<ClockSource> source) {
    std::lock_guard lock(g_mutex);
    Current() = std::move(source);
}

void Clock::Reset() {
    std::lock_guard lock(g_mutex);
    Current() = std::make_shared<SystemClock>();
}

}  // namespace Platform
