/*
 * Filters each log line by level and hands it to the terminal and to the registered sinks.
 * Settings are atomics, read without a lock, while the sink list and terminal override sit behind
 * one mutex that Write holds through the whole delivery. A capture is itself a sink that stores
 * lines under its own mutex, and it lowers a shared threshold so that debug lines get built for
 * it.
 */
#include "Platform/Base/Log.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <string>
#include <utility>

namespace Platform {
namespace {

struct LogState {
    std::mutex mutex;
    std::vector<std::pair<int, Log::Sink>> sinks;
    Log::Sink terminal;
    int nextId = 1;
};

// Built on first use, so code running during static initialisation can already log.
LogState& State() {
    static LogState state;
    return state;
}

std::atomic<int> g_level{static_cast<int>(LogLevel::Info)};
// One above Error means no capture is asking: no level reaches it, so Enabled then depends on
// g_level alone.
std::atomic<int> g_captureMinimum{static_cast<int>(LogLevel::Error) + 1};
std::atomic<int> g_terminalLevel{static_cast<int>(LogLevel::Debug)};
std::atomic<bool> g_quiet{false};

}  // namespace

const char* Log::Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Warning:
            return "warning: ";
        case LogLevel::Error:
            return "error: ";
        default:
            return "";
    }
}

void Log::SetTerminalLevel(LogLevel level) {
    g_terminalLevel = static_cast<int>(level);
}
LogLevel Log::TerminalLevel() {
    return static_cast<LogLevel>(g_terminalLevel.load());
}

void Log::SetLevel(LogLevel level) {
    g_level = static_cast<int>(level);
}
LogLevel Log::Level() {
    return static_cast<LogLevel>(g_level.load());
}
void Log::SetQuiet(bool quiet) {
    g_quiet = quiet;
}

bool Log::Enabled(LogLevel level) {
    const int value = static_cast<int>(level);
    return value >= g_level.load(std::memory_order_relaxed) ||
           value >= g_captureMinimum.load(std::memory_order_relaxed);
}

std::string Log::Excerpt(std::string_view text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) {
        return std::string(text);
    }
    // With maxBytes 2, "aé" (3 bytes) would split the é, so cut drops to 1 and the result is "a…
    // (3 bytes)". The suffix comes on top of maxBytes.
    std::size_t cut = maxBytes;
    // Back to the start of the character the cut would split.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) {
        --cut;
    }
    return std::string(text.substr(0, cut)) + "… (" + std::to_string(text.size()) + " bytes)";
}

void Log::Write(LogLevel level, std::string_view whole) {
    // An empty cut means the line fitted, since an excerpt always carries its suffix. The string
    // must outlive the view taken of it.
    const std::string cut = whole.size() > MaxLineBytes ? Excerpt(whole, MaxLineBytes) : "";
    const std::string_view line = cut.empty() ? whole : std::string_view(cut);
    LogState& state = State();
    // The mutex is not recursive, so a sink or terminal handler must not log, add or remove sinks
    // itself.
    std::lock_guard lock(state.mutex);
    const int value = static_cast<int>(level);
    if (value >= g_level.load() && value >= g_terminalLevel.load() && !g_quiet.load()) {
        if (state.terminal) {
            state.terminal(level, line);
        } else {
            std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(line.size()),
                         line.data());
        }
    }
    // Sinks get lines of every level, even when quiet; each does its own filtering.
    for (auto& [id, sink] : state.sinks) {
        sink(level, line);
    }
}

void Log::SetTerminal(Sink terminal) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.terminal = std::move(terminal);
}

int Log::AddSink(Sink sink) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    const int id = state.nextId++;
    state.sinks.emplace_back(id, std::move(sink));
    return id;
}

// Waits for a Write in progress, so once this returns the sink is no longer called and what it
// captured may be destroyed.
void Log::RemoveSink(int id) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    std::erase_if(state.sinks, [id](const auto& entry) { return entry.first == id; });
}

LogCapture::LogCapture(LogLevel minimum) : minimum_(minimum) {
    id_ = Log::AddSink([this](LogLevel level, std::string_view line) {
        if (level < minimum_) {
            return;
        }
        std::lock_guard lock(mutex_);
        lines_.emplace_back(line);
    });
    // Only ever lowers the threshold: a Debug capture takes it from 4 to 0, and a later Warning
    // one leaves it at 0. A failed exchange reloads current, and the test runs again.
    int current = g_captureMinimum.load();
    while (static_cast<int>(minimum) < current &&
           !g_captureMinimum.compare_exchange_weak(current, static_cast<int>(minimum))) {
    }
}

LogCapture::~LogCapture() {
    Log::RemoveSink(id_);
    // Debug lines stay cheap again once no capture wants them.
    g_captureMinimum = static_cast<int>(LogLevel::Error) + 1;
}

std::vector<std::string> LogCapture::Lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

bool LogCapture::Contains(std::string_view exactLine) const {
    return Count(exactLine) > 0;
}

// Compares whole lines as stored, so an over-long line matches only in its cut form.
size_t LogCapture::Count(std::string_view exactLine) const {
    std::lock_guard lock(mutex_);
    return static_cast<size_t>(std::count(lines_.begin(), lines_.end(), exactLine));
}

void LogCapture::Clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
}

}  // namespace Platform
