/*
 * Checks when coroutines owned by a Behaviour run, wait and end. Small routines write frame
 * numbers or step counts into variables of the test, which then steps the engine and compares them
 * with the expected frames. StartCoroutine runs the body up to its first wait, and later parts run
 * during Step. Since routines hold references to test variables, those variables have to outlive
 * the routine or the routine has to be stopped first.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "EngineFixture.h"
#include "Platform/Base/Log.h"
#include "Platform/Core/Routine.h"
#include "Platform/Core/Time.h"

namespace Platform::Testing {
namespace {

using ::testing::ElementsAre;

class RoutineTest : public EngineTest {
protected:
    // Every test gets a fresh Behaviour on an object called Owner; the failure test finds that
    // name in its log line.
    void SetUp() override { owner = GameObject::Create("Owner")->AddComponent<Behaviour>(); }

    Behaviour* owner = nullptr;
    std::vector<std::int64_t> frames;
};

// Notes the frame of each step.
Routine Ticks(std::vector<std::int64_t>& frames, int count) {
    for (int i = 0; i < count; ++i) {
        frames.push_back(Time::frameCount());
        co_await NextFrame{};
    }
    frames.push_back(Time::frameCount());
}

// The wait is taken by value, so it lives in the coroutine's own frame for as long as the routine
// is suspended. The vector is only referenced and must last until the routine has ended.
template <class Wait>
Routine AfterWait(std::vector<std::int64_t>& frames, Wait wait) {
    co_await wait;
    frames.push_back(Time::frameCount());
}

TEST_F(RoutineTest, TheBodyRunsAtOnceUpToItsFirstWaitThenOnceAFrame) {
    Step();
    owner->StartCoroutine(Ticks(frames, 3));
    EXPECT_THAT(frames, ElementsAre(1));
    // Started in frame 1, the loop notes 1, 2 and 3, and the line after it notes 4. The last two
    // of the five frames add nothing, as the routine has ended.
    Step(5);
    EXPECT_THAT(frames, ElementsAre(1, 2, 3, 4));
}

TEST_F(RoutineTest, TimedWaitsEndOnTheFrameTheirTimeIsReached) {
    struct Case {
        const char* name;
        float timeScale;
        bool realTime;
        // Counted from the frame of the start: 0.1 s is 6 frames of 1/60 s. At half speed game
        // time needs 12 frames, while real time still needs 6.
        std::int64_t expectedFrame;  // at 60 frames a second; 0 for never
    };
    const Case cases[] = {
        {"game time", 1.0f, false, 6},         {"game time at half speed", 0.5f, false, 12},
        {"game time stopped", 0.0f, false, 0}, {"real time at half speed", 0.5f, true, 6},
        {"real time stopped", 0.0f, true, 6},
    };
    for (const Case& c : cases) {
        std::vector<std::int64_t> resumed;
        Time::SetTimeScale(c.timeScale);
        // The frame count runs on from case to case, so each result is measured from its own
        // start.
        const std::int64_t start = Time::frameCount();
        if (c.realTime) {
            owner->StartCoroutine(AfterWait(resumed, RealSeconds{0.1f}));
        } else {
            owner->StartCoroutine(AfterWait(resumed, Seconds{0.1f}));
        }
        Step(20);
        if (c.expectedFrame == 0) {
            EXPECT_TRUE(resumed.empty()) << c.name;
        } else {
            ASSERT_EQ(resumed.size(), 1u) << c.name;
            EXPECT_EQ(resumed[0] - start, c.expectedFrame) << c.name;
        }
        // The case with stopped game time leaves its routine waiting. Without this stop it would
        // resume once a later case lets time run, and write to a vector that no longer exists.
        owner->StopAllCoroutines();
    }
}

TEST_F(RoutineTest, ZeroWaitsAndConditionsWaitAtLeastOneFrame) {
    bool open = false;
    owner->StartCoroutine(AfterWait(frames, Seconds{0.0f}));
    owner->StartCoroutine(AfterWait(frames, WaitUntil{[&open] { return open; }}));
    // A zero wait ends in frame 1, not at once in frame 0. The condition is still false in frames
    // 1 to 3, so that routine stays suspended until the flag is set, and resumes in frame 4.
    Step(3);
    EXPECT_THAT(frames, ElementsAre(1));
    open = true;
    Step();
    EXPECT_THAT(frames, ElementsAre(1, 4));
}

// Flips a flag when the routine's frame is destroyed with its locals.
struct Sentinel {
    bool* destroyed;
    ~Sentinel() { *destroyed = true; }
};

// The loop never ends by itself, so the sentinel's destructor can run only when the suspended
// coroutine is destroyed from outside.
Routine Guarded(bool& destroyed, int& steps) {
    Sentinel sentinel{&destroyed};
    while (true) {
        ++steps;
        co_await NextFrame{};
    }
}

TEST_F(RoutineTest, ARoutineEndsWithItsObjectAndIsNeverResumedAfter) {
    bool destroyed = false;
    int steps = 0;
    owner->StartCoroutine(Guarded(destroyed, steps));
    Step(2);
    EXPECT_EQ(steps, 3);
    GameObject::Destroy(&owner->gameObject());
    Step();
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(steps, 4);  // its last step ran in the frame it was destroyed
    Step(3);
    EXPECT_EQ(steps, 4);
}

TEST_F(RoutineTest, StoppedRoutinesAreNotResumedEvenWhenTheyStopThemselves) {
    bool firstDestroyed = false;
    bool secondDestroyed = false;
    int firstSteps = 0;
    int secondSteps = 0;
    // Both routines have taken one step by now. The stopped one stays at 1, and the other reaches
    // 3 after two more frames, which shows that stopping by handle leaves its neighbours alone.
    const RoutineHandle first = owner->StartCoroutine(Guarded(firstDestroyed, firstSteps));
    owner->StartCoroutine(Guarded(secondDestroyed, secondSteps));
    EXPECT_TRUE(owner->IsRunning(first));
    owner->StopCoroutine(first);
    EXPECT_FALSE(owner->IsRunning(first));
    Step(2);
    EXPECT_EQ(firstSteps, 1);
    EXPECT_EQ(secondSteps, 3);
    EXPECT_TRUE(firstDestroyed);

    Behaviour* self = owner;
    int selfSteps = 0;
    // The values are passed as parameters because these are copied into the coroutine's frame.
    // Captures would stay in the temporary lambda, which is gone before the routine resumes.
    owner->StartCoroutine([](Behaviour* self, int& steps) -> Routine {
        co_await NextFrame{};
        ++steps;
        // Stopping from inside does not cut the running step short: the body goes on to its next
        // wait and is never resumed from there. The count therefore stays at 1, and the endless
        // second routine ends too.
        self->StopAllCoroutines();
        co_await NextFrame{};
        ++steps;
    }(self, selfSteps));
    Step(3);
    EXPECT_EQ(selfSteps, 1);
    EXPECT_TRUE(secondDestroyed);
}

TEST_F(RoutineTest, AFailureBeforeTheFirstWaitIsLoggedAndNothingRuns) {
    LogCapture log(LogLevel::Error);
    Log::SetQuiet(true);
    // The co_return after the throw is never reached, but it makes the lambda a coroutine. The
    // exception therefore ends up in the log under the owner's name and does not escape into the
    // test.
    const RoutineHandle handle = owner->StartCoroutine([]() -> Routine {
        throw std::runtime_error("no start");
        co_return;
    }());
    Log::SetQuiet(false);
    EXPECT_FALSE(owner->IsRunning(handle));
    EXPECT_THAT(log.Lines(), ElementsAre("exception in routine of Owner: no start"));
}

}  // namespace
}  // namespace Platform::Testing
