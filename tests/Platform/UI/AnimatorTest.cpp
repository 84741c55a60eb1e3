/*
 * Steps a small UI scene frame by frame and checks what animators do to the scale, rotation and
 * alpha of their objects, and which messages they send. Controller JSON is placed in in-memory
 * data under a path, an animator naming that path is added to an object, and later steps apply its
 * curves and pass its events to behaviours that registered for them. An animator given no path
 * plays the states Open and Close. Curves and the parser are also tested alone: the parser throws
 * on bad input, while an animator logs the same message and leaves its object as it was.
 */
#include "Platform/UI/Animator.h"

#include <gtest/gtest.h>

#include <string>

#include "Platform/Base/Log.h"
#include "Platform/Render/RenderTestSupport.h"
#include "Platform/UI/CanvasGroup.h"
#include "UIFixture.h"

namespace Platform::Testing {
namespace {

std::vector<std::uint8_t> Bytes(const std::string& text) {
    // The iterators cannot become byte values, so the braces pick the range constructor and copy
    // the characters, with no zero at the end.
    return {text.begin(), text.end()};
}

TEST_F(UITest, APopupGrowsInWithOpenAndShrinksAwayWithClose) {
    GameObject* popup = Box("PausePopup", {0, 0}, {600, 400});
    popup->transform().localScale = {0.0f, 0.0f, 0.0f};
    // No controller path is set, so the animator starts in Open without any data being loaded.
    Animator* animator = popup->AddComponent<Animator>();
    EXPECT_EQ(animator->GetCurrentStateName(0), "Open");

    // The peak lies somewhere inside the movement and the last frame is back at 1, so the largest
    // scale has to be gathered along the way.
    float largest = 0.0f;
    for (int frame = 0; frame < 30; ++frame) {  // half a second
        Step();
        largest = std::max(largest, popup->transform().localScale.x);
        if (frame == 5) {
            // 0.0 asks for the next step at once, while an empty optional, expected further down,
            // lets the loop rest.
            EXPECT_EQ(loop.NextStepIn(), std::optional<double>(0.0))
                << "opening, it asks for steps";
        }
    }
    EXPECT_GT(largest, 1.02f) << "the popup should overshoot a little";
    EXPECT_FLOAT_EQ(popup->transform().localScale.x, 1.0f);
    EXPECT_EQ(loop.NextStepIn(), std::nullopt) << "open, it asks for none";
    EXPECT_TRUE(animator->IsInState("Open"));

    animator->Play("Close");
    EXPECT_TRUE(animator->IsInState("Close"));
    // 6 frames are 0.1 s, part of the way through closing; the 12 after them bring it to 0.3 s, by
    // when the scale must be exactly zero.
    Step(6);
    EXPECT_LT(popup->transform().localScale.x, 1.0f);
    Step(12);
    EXPECT_EQ(popup->transform().localScale, (Vector3{0.0f, 0.0f, 0.0f}));

    LogCapture log;
    // An unknown state name is logged and otherwise ignored: the current state stays.
    animator->Play("Hide");
    EXPECT_TRUE(animator->IsInState("Close"));
    EXPECT_TRUE(log.Contains("Animator on PausePopup: no state \"Hide\""));
}

// Counts the opening label's end event.
class OpeningListener : public Behaviour {
public:
    int completed = 0;
    void Awake() override {
        RegisterMessage("OpeningAnimationComplete", [this](const std::string&) { ++completed; });
    }
};

TEST_F(UITest, AClipFromTheDataFadesItsLabelAndCallsItsEndEventOnce) {
    InMemoryData data;
    data.Add("Animations/StageOpening.json", Bytes(R"({
        "states": [{"name": "Opening", "length": 1.0,
                    "scale": [[0, 0.5], [0.2, 1.2], [0.4, 1]],
                    "alpha": [[0, 1], [0.6, 1], [1.0, 0]],
                    "events": [{"time": 1.0, "function": "OpeningAnimationComplete"}]}]})"));
    GameObject* label = Box("BeginStageLabel", {0, 800}, {1080, 200});
    auto* listener = label->AddComponent<OpeningListener>();
    // Made apart from the object so that the path is set before AddComponent. An animator already
    // has its current state once it is added, as the popup test shows, so a path set afterwards
    // would come too late.
    auto animator = std::make_unique<Animator>();
    animator->controller = "Animations/StageOpening.json";
    label->AddComponent(std::move(animator));

    // 48 frames are 0.8 s, halfway between the alpha keys at 0.6 s (1) and 1.0 s (0), and still
    // before the event at 1.0 s.
    Step(48);
    EXPECT_EQ(listener->completed, 0);
    EXPECT_LT(label->GetComponent<CanvasGroup>()->alpha, 1.0f);
    EXPECT_GT(label->GetComponent<CanvasGroup>()->alpha, 0.0f);
    // 61 frames in all, about 1.017 s. The extra frame keeps rounding in the summed steps from
    // leaving the time just short of 1.0.
    Step(13);  // a second and a frame
    EXPECT_EQ(listener->completed, 1);
    EXPECT_EQ(label->GetComponent<CanvasGroup>()->alpha, 0.0f);
    // The last scale key is at 0.4 s; its value holds for the rest of the state.
    EXPECT_FLOAT_EQ(label->transform().localScale.x, 1.0f);
    Step(60);
    EXPECT_EQ(listener->completed, 1) << "a state that does not loop ends once";
}

TEST_F(UITest, ALoopingIdleSwaysItsObjectBackAndForthForGood) {
    InMemoryData data;
    data.Add("Animations/Sway.json", Bytes(R"({
        "states": [{"name": "Idle", "length": 2.0, "loop": true,
                    "rotation": [[0, -5], [1, 5], [2, -5]]}]})"));
    GameObject* animal = Box("Animal", {0, 0}, {200, 200});
    auto animator = std::make_unique<Animator>();
    animator->controller = "Animations/Sway.json";
    animal->AddComponent(std::move(animator));

    // Starting both extremes at 0 works because the sway runs to either side of it, from -5 to 5.
    float least = 0.0f;
    float most = 0.0f;
    for (int frame = 0; frame < 5 * 60; ++frame) {  // two and a half turns of the loop
        Step();
        least = std::min(least, animal->transform().localRotation);
        most = std::max(most, animal->transform().localRotation);
    }
    EXPECT_NEAR(least, -5.0f, 0.1f);
    EXPECT_NEAR(most, 5.0f, 0.1f);
    // 5 s into a loop of 2 s leaves 1 s after two full turns, where the key holds 5. The tolerance
    // allows for the summed frame times.
    EXPECT_NEAR(animal->transform().localRotation, 5.0f, 0.2f) << "at 5 s: the middle of a turn";
    EXPECT_EQ(loop.NextStepIn(), std::optional<double>(0.0)) << "a loop goes on asking for steps";
    EXPECT_FLOAT_EQ(animal->transform().localScale.x, 1.0f) << "no scale curve, no scale change";
}

// Counts the passes of a looping state through its event.
class PassCounter : public Behaviour {
public:
    int passes = 0;
    void Awake() override {
        RegisterMessage("Pass", [this](const std::string&) { ++passes; });
    }
};

// One frame of 1/60 s spans about 1.7 * 10^28 lengths of this state. Taking off one length at a
// time would not even change the time, as 1e-30 is lost in rounding, so the passes handled in a
// frame must be bounded.
TEST_F(UITest, ALoopFarShorterThanAFrameEndsEveryFrameAndFiresAFewPasses) {
    InMemoryData data;
    data.Add("Animations/Flicker.json", Bytes(R"({
        "states": [{"name": "Flicker", "length": 1e-30, "loop": true,
                    "events": [{"time": 0, "function": "Pass"}]}]})"));
    GameObject* object = Box("Flicker", {0, 0}, {200, 200});
    auto* counter = object->AddComponent<PassCounter>();
    auto animator = std::make_unique<Animator>();
    animator->controller = "Animations/Flicker.json";
    object->AddComponent(std::move(animator));
    Step(3);
    EXPECT_GT(counter->passes, 0);
    // Three steps with at most 9 passes in any of them on average give the limit of 27.
    EXPECT_LE(counter->passes, 3 * 9) << "a few passes a frame, not 10^28 of them";
}

TEST(AnimationCurve, UnevenlySpacedKeysNeverSwingPastTheirNeighbours) {
    // A gentle rise, then a sudden one: a tangent from the neighbours alone would dip below 0.
    const AnimationCurve curve{{{0.0f, 0.0f}, {1.0f, 1.0f}, {1.01f, 100.0f}, {2.0f, 100.0f}}};
    // Samples lie 0.01 apart. The slope through the neighbours of the key at 1 would be 100 /
    // 1.01, about 99, and a cubic arriving with it would sink to about -14 near t = 0.67. The
    // bounds require each stretch to stay between the values of its own two keys.
    for (int step = 0; step <= 200; ++step) {
        const float t = 2.0f * static_cast<float>(step) / 200.0f;
        const float value = curve.Evaluate(t);
        if (t <= 1.0f) {
            EXPECT_GE(value, 0.0f) << t;
            EXPECT_LE(value, 1.0f) << t;
        } else {
            EXPECT_GE(value, 1.0f) << t;
            EXPECT_LE(value, 100.0f) << t;
        }
    }
    // The limits on the tangents must not move the curve off its keys.
    EXPECT_FLOAT_EQ(curve.Evaluate(1.0f), 1.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(1.01f), 100.0f);
}

TEST(AnimationCurve, KeysSharingATimeJumpToTheLastOfThem) {
    // Keys that share a time enclose a span of zero length, across which no slope can be computed.
    // Evaluate has to step over it and take the later value: 0.5 at 0 and 13 at 0.4.
    const AnimationCurve curve{{{0.0f, 0.0f}, {0.0f, 0.5f}, {0.4f, 0.6f}, {0.4f, 13.0f}}};
    EXPECT_FLOAT_EQ(curve.Evaluate(0.0f), 0.5f);
    // Between the jumps the curve stays within 0.5 and 0.6; neither the 0 before nor the 13 after
    // may bend it.
    EXPECT_GE(curve.Evaluate(0.2f), 0.5f);
    EXPECT_LE(curve.Evaluate(0.2f), 0.6f);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.4f), 13.0f);
}

struct BadController {
    const char* json;
    // The part after the path; the test puts the common beginning in front.
    const char* message;
};

class AnimatorControllerErrors : public testing::TestWithParam<BadController> {};

TEST_P(AnimatorControllerErrors, NameWhatIsWrong) {
    try {
        // The second argument names the source in the message; the JSON itself comes from the
        // first.
        AnimatorController::Parse(GetParam().json, "Animations/Broken.json");
        FAIL() << "accepted " << GetParam().json;
    } catch (const AnimatorControllerError& error) {
        // Compares the whole text, so a change of wording in the parser has to be repeated in the
        // cases below.
        EXPECT_EQ(std::string(error.what()),
                  std::string("animator controller Animations/Broken.json: ") + GetParam().message);
    }
}

// Positions count from 0, so "scale key 1" is the second key. A state is named by its position
// until its name is known, then by the name. 1e300 is well-formed JSON but too large for a float,
// so it is refused like a text. The length case has an event at 1 in a state of length 0.5, which
// playback would never reach.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnimatorControllerErrors,
    testing::Values(
        BadController{"{\"states\": [", "not valid JSON"},
        BadController{"[]", "expected an object with \"states\""},
        BadController{"{\"states\": []}", "needs a non-empty list \"states\""},
        BadController{"{\"states\": [{\"name\": \"A\", \"lenght\": 1}]}",
                      "state 0: unknown key \"lenght\""},
        BadController{"{\"states\": [{\"length\": 1}]}", "state 0: needs a name"},
        BadController{"{\"states\": [{\"name\": \"A\", \"scale\": [[0, 1], [0.5]]}]}",
                      "state \"A\": scale key 1: expected [time, value]"},
        BadController{"{\"states\": [{\"name\": \"A\", \"alpha\": [[0.5, 1], [0.2, 0]]}]}",
                      "state \"A\": alpha key 1: times must start at 0 or later and never go back"},
        BadController{"{\"states\": [{\"name\": \"A\", \"rotation\": [[0, \"x\"]]}]}",
                      "state \"A\": rotation key 0: expected a number"},
        BadController{"{\"states\": [{\"name\": \"A\", \"scale\": [[0, 1e300]]}]}",
                      "state \"A\": scale key 0: expected a number"},
        BadController{"{\"states\": [{\"name\": \"A\", \"length\": 0.5, \"events\": [{\"time\": 1, "
                      "\"function\": \"Done\"}]}]}",
                      "state \"A\": length ends before its last key or event"},
        BadController{"{\"states\": [{\"name\": \"A\", \"loop\": true}]}",
                      "state \"A\": a looping state needs a length above 0"},
        BadController{"{\"states\": [{\"name\": \"A\"}, {\"name\": \"A\"}]}",
                      "two states are named \"A\""},
        BadController{"{\"entry\": \"B\", \"states\": [{\"name\": \"A\"}]}",
                      "entry must name one of the states"}));

TEST_F(UITest, AnAnimatorWhoseControllerIsBrokenSaysSoAndLeavesItsObjectAlone) {
    InMemoryData data;
    // Valid JSON with the wrong type under "states", so it fails on its structure and not on its
    // syntax.
    data.Add("Animations/Broken.json", Bytes("{\"states\": 3}"));
    GameObject* label = Box("Label", {0, 0}, {100, 100});
    auto animator = std::make_unique<Animator>();
    animator->controller = "Animations/Broken.json";
    // Capturing starts before the animator is added, so that an error logged on adding is not
    // missed.
    LogCapture log;
    auto* added = static_cast<Animator*>(label->AddComponent(std::move(animator)));
    Step(5);
    EXPECT_TRUE(
        log.Contains("Animator on Label: animator controller Animations/Broken.json: needs "
                     "a non-empty list \"states\""));
    // An empty name means no state at all: a broken controller does not fall back to Open, which
    // would also have changed the scale checked next.
    EXPECT_EQ(added->GetCurrentStateName(), "");
    EXPECT_EQ(label->transform().localScale, (Vector3{1.0f, 1.0f, 1.0f}));
}

}  // namespace
}  // namespace Platform::Testing
