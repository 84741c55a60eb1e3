#pragma once

#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

// Plain text lines with a level. Lines at Level() and above are built (debug lines cost nothing
// below it, see TESSEL_LOG_DEBUG) and go to every sink (a LogFile, a LogCapture); of those, the
// ones at TerminalLevel() and above also go to the terminal: standard error, so that a tool's own
// output on standard output stays clean, or the console the platform sets instead. The terminal
// shows every built line unless told otherwise; the game shows a player warnings and errors only
// and keeps the rest in its log file.
class Log {
public:
    // A longer line is cut to this many bytes, with its length noted: one line never fills a
    // log file.
    static constexpr std::size_t MaxLineBytes = 2000;

    static void SetLevel(LogLevel level);
    static LogLevel Level();
    static bool Enabled(LogLevel level);
    static void SetTerminalLevel(LogLevel level);
    static LogLevel TerminalLevel();
    // "warning: " and "error: "; nothing for the other levels.
    static const char* Prefix(LogLevel level);

    static void Write(LogLevel level, std::string_view line);
    static void Debug(std::string_view line) { Write(LogLevel::Debug, line); }
    static void Info(std::string_view line) { Write(LogLevel::Info, line); }
    static void Warning(std::string_view line) { Write(LogLevel::Warning, line); }
    static void Error(std::string_view line) { Write(LogLevel::Error, line); }

    // At most maxBytes of text, cut between two characters and followed by "… (N bytes)" when
    // it is longer: how a line shows text from outside (a server's reply).
    static std::string Excerpt(std::string_view text, std::size_t maxBytes);

    using Sink = std::function<void(LogLevel, std::string_view)>;

    // Silences the terminal (tests, benchmarks); captures still see every line.
    static void SetQuiet(bool quiet);
    // Where the terminal's lines go where standard error reaches no one (a phone's system log,
    // a browser's console); an empty sink brings back standard error.
    static void SetTerminal(Sink terminal);

private:
    friend class LogCapture;
    friend class LogFile;
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
};

// Records every line written while it lives, exactly as written (no level prefix).
class LogCapture {
public:
    explicit LogCapture(LogLevel minimum = LogLevel::Debug);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> Lines() const;
    bool Contains(std::string_view exactLine) const;
    size_t Count(std::string_view exactLine) const;
    void Clear();

private:
    LogLevel minimum_;
    int id_;
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
};

}  // namespace Platform

// The argument is evaluated only when debug lines are enabled, so hot paths pay one branch.
#define TESSEL_LOG_DEBUG(expr)                                           \
    do {                                                                 \
        if (::Platform::Log::Enabled(::Platform::LogLevel::Debug)) {     \
            ::Platform::Log::Write(::Platform::LogLevel::Debug, (expr)); \
        }                                                                \
    } while (0)
