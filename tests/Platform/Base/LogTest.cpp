/*
 * Follows log lines from the Log calls to where they end up: a capture, the terminal or a file
 * with a size cap. Level, quiet mode and terminal are settings shared by the whole process, so
 * tests set the ones they depend on and undo quiet mode and a terminal of their own. Quiet mode
 * silences the terminal, while captures and log files still receive their lines.
 */
#include "Platform/Base/Log.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Platform/Assets/SmallDisk.h"
#include "Platform/Base/LogFile.h"

namespace Platform {
namespace {

TEST(Log, CaptureSeesExactLinesAndEnablesDebugOnlyWhileItLives) {
    Log::SetLevel(LogLevel::Info);
    int built = 0;
    // Counts its calls, which shows whether the macro evaluated its argument at all, not just
    // whether the line was shown.
    auto expensive = [&built] {
        ++built;
        return std::string("x-->3y---2");
    };
    TESSEL_LOG_DEBUG(expensive());
    EXPECT_EQ(built, 0) << "a debug line must not be built when nobody wants it";
    {
        LogCapture capture;
        TESSEL_LOG_DEBUG(expensive());
        Log::Info("当前关卡:3");
        EXPECT_EQ(built, 1);
        EXPECT_TRUE(capture.Contains("x-->3y---2"));
        EXPECT_TRUE(capture.Contains("当前关卡:3"));
        // Contains compares whole lines, so the beginning of a logged line is not a match.
        EXPECT_FALSE(capture.Contains("当前关卡:"));
    }
    TESSEL_LOG_DEBUG(expensive());
    EXPECT_EQ(built, 1);
}

TEST(Log, CaptureHonoursItsMinimumLevel) {
    LogCapture capture(LogLevel::Warning);
    Log::Info("chatter");
    Log::Error("boom");
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_EQ(capture.Lines()[0], "boom");
}

TEST(Log, ALongLineIsCutBetweenCharactersWithItsLengthNoted) {
    // These characters take 3 bytes each. A cap of 4 ends inside the second, so the cut moves back
    // to 3; a cap of 2 leaves none. The mark and the full length come on top of the cap.
    const struct {
        std::string text;
        std::size_t maxBytes;
        std::string shown;
    } cases[] = {
        {"short", 5, "short"},
        {"abcdef", 3, "abc… (6 bytes)"},
        {"用户名", 4, "用… (9 bytes)"},  // the cut falls inside the second character
        {"用户名", 2, "… (9 bytes)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Log::Excerpt(c.text, c.maxBytes), c.shown) << c.text;
    }
    LogCapture capture;
    Log::SetQuiet(true);
    Log::Info(std::string(Log::MaxLineBytes, 'a'));
    Log::Info(std::string(Log::MaxLineBytes + 3000, 'b'));
    Log::SetQuiet(false);
    ASSERT_EQ(capture.Lines().size(), 2u);
    EXPECT_EQ(capture.Lines()[0].size(), Log::MaxLineBytes) << "a line that fits is kept whole";
    EXPECT_EQ(capture.Lines()[1], std::string(Log::MaxLineBytes, 'b') + "… (" +
                                      std::to_string(Log::MaxLineBytes + 3000) + " bytes)");
}

TEST(Log, TheTerminalThePlatformSetsTakesTheTerminalsLinesInsteadOfStandardError) {
    std::vector<std::pair<LogLevel, std::string>> seen;
    const LogLevel terminalLevel = Log::TerminalLevel();
    Log::SetLevel(LogLevel::Info);
    // Stricter than the log's own level, which is why "chatter" is logged but does not reach the
    // terminal.
    Log::SetTerminalLevel(LogLevel::Warning);
    testing::internal::CaptureStderr();
    Log::SetTerminal([&seen](LogLevel level, std::string_view line) {
        // Copied into a string, since the view need not outlive the call.
        seen.emplace_back(level, std::string(line));
    });
    Log::Info("chatter");
    Log::Warning("careful");
    Log::Error("boom");
    Log::SetQuiet(true);
    Log::Error("hushed");
    Log::SetQuiet(false);
    // Besides bringing standard error back, this drops the callback before the local vector it
    // refers to is gone.
    Log::SetTerminal(nullptr);
    Log::Error("back on standard error");
    const std::string standardError = testing::internal::GetCapturedStderr();
    Log::SetTerminalLevel(terminalLevel);
    EXPECT_EQ(seen, (std::vector<std::pair<LogLevel, std::string>>{{LogLevel::Warning, "careful"},
                                                                   {LogLevel::Error, "boom"}}));
    // The "error: " prefix belongs to standard error; the callback received the bare line with its
    // level alongside.
    EXPECT_EQ(standardError, "error: back on standard error\n");
}

TEST(LogFile, KeepsTheLinesTheLogBuildsAndStopsAtItsCapSayingSo) {
    // The process id keeps test runs going on at the same time out of each other's folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("tessel-logfile-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    Log::SetLevel(LogLevel::Info);
    Log::SetQuiet(true);
    {
        // "first" takes 6 bytes and "warning: second" 16, line ends included, which leaves 18 of
        // 40. The long line needs 44 and ends the log. "after the cap" would fit in 14 but is
        // still left out, and the closing note is not held to the cap.
        LogFile file(folder.string(), "game", 40);
        TESSEL_LOG_DEBUG("not built");
        Log::Info("first");
        Log::Warning("second");
        Log::Info("a line too long for what is left of the cap");
        Log::Info("after the cap");
    }
    // The file is read after the inner scope has destroyed the LogFile, so nothing is still
    // waiting to be written.
    Log::SetQuiet(false);
    std::ifstream written(folder / "game.log");
    const std::string text{std::istreambuf_iterator<char>(written),
                           std::istreambuf_iterator<char>()};
    EXPECT_EQ(text, "first\nwarning: second\n(the log stops here: it has reached 40 bytes)\n");
    std::filesystem::remove_all(folder);
}

TEST(LogFile, OnAFullDiskTheLogsOfTheRunsBeforeStay) {
    const Testing::SmallDisk disk(64);
    if (!disk.Mounted()) {
        GTEST_SKIP() << "a small disk needs root to be mounted";
    }
    // Indexed by run number as RunPath takes it: 0 is the latest run, 1 the one before.
    const std::vector<std::string> runs = {"the last run\n", "the run before\n"};
    for (int run = 0; run < 2; ++run) {
        std::ofstream(LogFile::RunPath(disk.Path(), "game", run)) << runs[run];
    }
    // Filled after the old logs are in place, so they are stored whole and the new log finds no
    // room.
    disk.Fill();
    // Opening a new log must fail before the older ones are moved or overwritten; the loop below
    // checks that both still hold their text under their old names.
    EXPECT_THROW(LogFile(disk.Path(), "game"), std::runtime_error);
    for (int run = 0; run < 2; ++run) {
        std::ifstream kept(LogFile::RunPath(disk.Path(), "game", run));
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), runs[run]) << run;
    }
}

}  // namespace
}  // namespace Platform
