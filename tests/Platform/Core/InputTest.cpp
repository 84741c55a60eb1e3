/*
 * Checks how pointer, wheel and key events become state that game code can poll. Feed calls only
 * collect events; the start of the next frame turns them into "down" and "up" edges that last for
 * that frame, and a "held" state that lasts until release. Each test therefore feeds, steps and
 * then asks.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "Platform/Core/Input.h"

namespace Platform::Testing {
namespace {

class InputTest : public EngineTest {};

struct ButtonFrame {
    bool down;
    bool held;
    bool up;
};

ButtonFrame Primary() {
    return {Input::GetMouseButtonDown(0), Input::GetMouseButton(0), Input::GetMouseButtonUp(0)};
}

void ExpectPrimary(ButtonFrame expected, const char* when) {
    const ButtonFrame seen = Primary();
    EXPECT_EQ(seen.down, expected.down) << when;
    EXPECT_EQ(seen.held, expected.held) << when;
    EXPECT_EQ(seen.up, expected.up) << when;
}

TEST_F(InputTest, EdgesLastOneFrameAndAreSeenOnlyAfterTheFrameBegins) {
    Input::FeedPointerDown({100, 200});
    // Nothing shows yet, so code polling in the middle of a frame never sees the state change
    // under it.
    ExpectPrimary({false, false, false}, "fed, frame not begun");
    Step();
    ExpectPrimary({true, true, false}, "frame of the press");
    EXPECT_EQ(Input::mousePosition(), (Vector2{100, 200}));
    Input::FeedPointerMove({110, 210});
    Step();
    ExpectPrimary({false, true, false}, "held");
    EXPECT_EQ(Input::mousePosition(), (Vector2{110, 210}));
    Input::FeedPointerUp({120, 220});
    Step();
    ExpectPrimary({false, false, true}, "frame of the release");
    Step();
    ExpectPrimary({false, false, false}, "after");
}

TEST_F(InputTest, AClickBetweenTwoFramesIsNotLost) {
    Input::FeedPointerDown({5, 5});
    Input::FeedPointerUp({5, 5});
    Step();
    // Both edges are reported in one frame, while held is false because it tells the state after
    // the last event.
    ExpectPrimary({true, false, true}, "quick click");
}

TEST_F(InputTest, WheelStepsAddUpPerFrameAndOtherButtonsStaySeparate) {
    Input::FeedWheel(1.0f);
    Input::FeedWheel(2.0f);
    Input::FeedPointerDown({0, 0}, 1);
    Step();
    // 1 + 2 from the two feeds; the next frame starts again from zero.
    EXPECT_EQ(Input::mouseScrollDelta(), 3.0f);
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    // One past the last valid button index: the answer is false, as for a button not pressed.
    EXPECT_FALSE(Input::GetMouseButtonDown(Input::ButtonCount));
    Step();
    EXPECT_EQ(Input::mouseScrollDelta(), 0.0f);
}

TEST_F(InputTest, KeysHaveTheSameFrameEdgesAndAreKnownByNameInAnyCase) {
    Input::FeedKeyDown("Escape");
    Step();
    EXPECT_TRUE(Input::GetKeyDown("escape"));
    EXPECT_TRUE(Input::GetKey("ESCAPE"));
    EXPECT_FALSE(Input::GetKeyDown("Return"));
    Input::FeedKeyDown("Escape");  // the window's key repeat
    Step();
    // A second key down without a release between gives no new edge, or holding a key would count
    // as pressing it repeatedly.
    EXPECT_FALSE(Input::GetKeyDown("Escape"));
    EXPECT_TRUE(Input::GetKey("Escape"));
    // Events of different keys in one gap are kept apart: Escape gets only its release, Space both
    // edges.
    Input::FeedKeyUp("Escape");
    Input::FeedKeyDown("Space");
    Input::FeedKeyUp("Space");
    Step();
    EXPECT_TRUE(Input::GetKeyUp("Escape"));
    EXPECT_FALSE(Input::GetKey("Escape"));
    EXPECT_TRUE(Input::GetKeyDown("Space") && Input::GetKeyUp("Space")) << "a quick press";
    Step();
    EXPECT_FALSE(Input::GetKeyUp("Escape") || Input::GetKeyDown("Space"));
}

}  // namespace
}  // namespace Platform::Testing
