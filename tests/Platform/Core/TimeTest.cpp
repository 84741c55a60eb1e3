/*
 * Checks how raw frame times become game time and real time. Each raw step is first limited to
 * between zero and a third of a second, then multiplied by the time scale for game time alone. The
 * clocks are shared by the whole program, so the tests compare differences, or show that a new
 * FrameLoop sets them back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "EngineFixture.h"
#include "Platform/Core/Time.h"

namespace Platform::Testing {
namespace {

class TimeTest : public EngineTest {};

TEST_F(TimeTest, RawStepsAreClampedBeforeScaling) {
    struct Case {
        float raw;
        float scale;
        float expectedDelta;
        float expectedUnscaled;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        {0.02f, 1.0f, 0.02f, 0.02f},
        {0.02f, 0.5f, 0.01f, 0.02f},
        {1.0f, 1.0f, 1.0f / 3.0f, 1.0f / 3.0f},  // a hitch is cut to the maximum
        {1.0f, 2.0f, 2.0f / 3.0f, 1.0f / 3.0f},  // and scaled after the cut
        {0.02f, 0.0f, 0.0f, 0.02f},
        {-0.5f, 1.0f, 0.0f, 0.0f},
        {nan, 1.0f, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        Time::SetTimeScale(c.scale);
        // The clock keeps adding up over the cases, so only its growth in this step can be
        // compared.
        const float before = Time::time();
        loop.Step(c.raw);
        EXPECT_FLOAT_EQ(Time::deltaTime(), c.expectedDelta) << c.raw << " x " << c.scale;
        EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), c.expectedUnscaled) << c.raw;
        EXPECT_FLOAT_EQ(Time::time() - before, c.expectedDelta) << c.raw;
    }
    // Every step counts as a frame, including those whose negative or NaN time was cut to zero.
    EXPECT_EQ(Time::frameCount(), 7);
}

TEST_F(TimeTest, InvalidTimeScalesAreIgnored) {
    Time::SetTimeScale(0.25f);
    // Both bad values must leave the last good scale of 0.25 in force, not fall back to 1.
    Time::SetTimeScale(-1.0f);
    Time::SetTimeScale(std::numeric_limits<float>::infinity());
    EXPECT_EQ(Time::timeScale(), 0.25f);
}

// Uses no fixture, because it needs two loops one after the other. The inner block destroys the
// first loop before the second is made.
TEST(TimeReset, ANewFrameLoopStartsTheClocksAgain) {
    {
        FrameLoop loop;
        Time::SetTimeScale(0.5f);
        loop.Run(3);
        // Makes sure the clock has really moved; otherwise the zero below would prove nothing.
        ASSERT_GT(Time::time(), 0.0f);
    }
    FrameLoop loop;
    EXPECT_EQ(Time::time(), 0.0f);
    EXPECT_EQ(Time::frameCount(), 0);
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

}  // namespace
}  // namespace Platform::Testing
