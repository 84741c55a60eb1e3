#include "Platform/Base/Log.h"

#include <gtest/gtest.h>

#include <string>

namespace Platform {
namespace {

TEST(Log, CaptureSeesExactLinesAndEnablesDebugOnlyWhileItLives) {
    Log::SetLevel(LogLevel::Info);
    int built = 0;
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

}  // namespace
}  // namespace Platform
