/*
 * Pins down the order of work inside a frame and what happens when a piece of it throws. Recorders
 * write their steps to the fixture's journal, and other kinds of work, such as routines, tweens,
 * messages and rendering, push their own words into it, so one list shows how they interleave.
 * Awake runs outside the frame when a component is added to an active object, which is why some
 * tests clear the journal before stepping.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "EngineFixture.h"
#include "Platform/Base/Log.h"
#include "Platform/Core/HostMessages.h"
#include "Platform/Core/Routine.h"
#include "Platform/Core/Time.h"
#include "Platform/Core/Tween.h"

namespace Platform::Testing {
namespace {

using ::testing::ElementsAre;

class FrameLoopTest : public EngineTest {};

TEST_F(FrameLoopTest, ObjectsMadeDuringAFrameStartInTheNext) {
    GameObject* first = GameObject::Create("First");
    Recorder* recorder = Record(first, "first");
    // The frame check makes the late object once. Its Awake comes at once, in the middle of the
    // update round and after "first Update", because the recorder notes a step before it calls the
    // hook. Start and Update wait for frame 2.
    recorder->onUpdate = [this](Recorder&) {
        if (Time::frameCount() == 1) {
            Record(GameObject::Create("Late"), "late");
        }
    };
    Record(GameObject::Create("Second"), "second");

    Step();
    EXPECT_THAT(journal, ElementsAre("first Awake", "second Awake", "first Start", "second Start",
                                     "first Update", "late Awake", "second Update"));
    journal.clear();
    Step();
    EXPECT_THAT(journal, ElementsAre("late Start", "first Update", "second Update", "late Update"));
}

TEST_F(FrameLoopTest, InactiveObjectsAndDisabledBehavioursAreNotStepped) {
    GameObject* hidden = GameObject::Create("Hidden");
    // Must come before the recorder is added: on an active object, adding it would run Awake
    // immediately.
    hidden->SetActive(false);
    GameObject* child = GameObject::Create("Child", &hidden->transform());
    Record(child, "child");
    Recorder* disabled = Record(GameObject::Create("Disabled"), "disabled");
    // Set after Record, when Awake has already run, so this holds back only Start and Update.
    disabled->enabled = false;

    Step(2);
    // A disabled behaviour is awoken but never started; an inactive one not even awoken.
    EXPECT_THAT(journal, ElementsAre("disabled Awake"));

    journal.clear();
    // Activating the parent wakes the child within this call, without a frame.
    hidden->SetActive(true);
    EXPECT_THAT(journal, ElementsAre("child Awake"));
    disabled->enabled = true;
    Step();
    EXPECT_THAT(journal, ElementsAre("child Awake", "child Start", "disabled Start", "child Update",
                                     "disabled Update"));
}

TEST_F(FrameLoopTest, PhasesRunInTheirOrderWithinAFrame) {
    GameObject* object = GameObject::Create("Object");
    Recorder* recorder = Record(object, "object");
    // The journal is passed as a parameter and not captured. A coroutine copies its parameters
    // into its own frame, while captures live in the lambda object, which is gone after this
    // statement, before the routine resumes.
    recorder->StartCoroutine([](std::vector<std::string>* journal) -> Routine {
        co_await NextFrame{};
        journal->push_back("routine");
    }(&journal));
    Tween::Sequence(*object).Call([this] { journal.push_back("tween"); }).Play();
    recorder->RegisterMessage("ping", [this](const std::string&) { journal.push_back("message"); });
    HostMessages::Post("Object", "ping", "");
    GameObject* doomed = GameObject::Create("Doomed");
    Record(doomed, "doomed");
    // Asked for before the frame, yet the object still gets its Start and Update: removal comes
    // after routines and tweens, but before messages and rendering.
    GameObject::Destroy(doomed);
    loop.SetRenderCallback([this] { journal.push_back("render"); });
    journal.clear();

    Step();
    EXPECT_THAT(journal,
                ElementsAre("object Start", "doomed Start", "object Update", "doomed Update",
                            "routine", "tween", "doomed OnDestroy", "message", "render"));
}

// A behaviour that throws from every step it has.
class Thrower : public Behaviour {
public:
    // Sets up the routine, the tween and the handler before it throws, so the test can see that a
    // failed Awake does not cancel what was already started.
    void Awake() override {
        StartCoroutine([]() -> Routine {
            co_await NextFrame{};
            throw std::runtime_error("routine failed");
        }());
        Tween::Sequence(gameObject())
            .Call([] { throw std::runtime_error("callback failed"); })
            .Play();
        RegisterMessage("poke", [](const std::string&) { throw std::runtime_error("no poking"); });
        throw std::runtime_error("awake failed");
    }
    void Start() override { throw std::runtime_error("start failed"); }
    void Update() override {
        ++updates;
        // Not a std::exception, so there is no text to log and the line reads "unknown exception".
        throw 42;
    }
    void OnDestroy() override { throw std::runtime_error("destroy failed"); }
    int updates = 0;
};

TEST_F(FrameLoopTest, AThrowEndsOnlyThatStepAndIsLogged) {
    LogCapture log(LogLevel::Error);
    Log::SetQuiet(true);
    GameObject* object = GameObject::Create("Bad");
    auto* thrower = object->AddComponent<Thrower>();
    Record(GameObject::Create("Good"), "good");
    HostMessages::Post("Bad", "poke", "");

    // Awake has failed already, when the component was added. Frame 1 logs Start, Update, routine,
    // tween and message; frame 2 logs only Update, since the others are used up. The third frame,
    // after Destroy, adds one more Update and OnDestroy. The good object is updated in all three.
    Step(2);
    EXPECT_EQ(thrower->updates, 2);
    GameObject::Destroy(object);
    Step();
    Log::SetQuiet(false);

    EXPECT_THAT(log.Lines(), ElementsAre("exception in Awake of Bad: awake failed",
                                         "exception in Start of Bad: start failed",
                                         "exception in Update of Bad: unknown exception",
                                         "exception in routine of Bad: routine failed",
                                         "exception in tween callback of Bad: callback failed",
                                         "exception in message poke of Bad: no poking",
                                         "exception in Update of Bad: unknown exception",
                                         "exception in Update of Bad: unknown exception",
                                         "exception in OnDestroy of Bad: destroy failed"));
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "good Update"), 3);
}

TEST_F(FrameLoopTest, OnlyOneFrameLoopAtATime) {
    // The fixture's own loop is alive here, so constructing another must throw.
    EXPECT_THROW(FrameLoop second, std::logic_error);
}

}  // namespace
}  // namespace Platform::Testing
