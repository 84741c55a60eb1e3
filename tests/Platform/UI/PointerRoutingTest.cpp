/*
 * Drives simulated taps through the whole frame loop and checks which button's listener ran, so
 * hit testing, sibling order, layers, masks and event bubbling are covered together. One fixture
 * sets up two overlapping buttons whose listeners append to a shared click list. A table of cases
 * rearranges that scene and compares the list after one tap. The remaining tests use the same
 * fixture for drags that leave a button, throwing listeners, click feedback and the
 * pointer-over-UI query.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Platform/Base/Log.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/RectMask.h"
#include "Platform/UI/UI.h"
#include "UIFixture.h"

namespace Platform::Testing {
namespace {

// Two overlapping buttons, "Back" and then "Front" drawn above it, each noting its clicks.
class Buttons : public UITest {
public:
    Buttons() {
        // Back covers 100 to 500 on both axes and Front 300 to 700, so (350, 350) lies in both and
        // (150, 150) in Back alone.
        back = AddButton(ImageBox("Back", {100, 100}, {400, 400}));
        front = AddButton(ImageBox("Front", {300, 300}, {400, 400}));
        Step();  // the event system starts
    }

    GameObject* AddButton(GameObject* object) {
        // The name is captured by value, so the listener doesn't depend on the caller's pointer.
        object->AddComponent<Button>()->onClick.AddListener(
            [this, name = object->name] { clicks.push_back(name); });
        return object;
    }
    // The case lambdas are not members of the fixture and can't call the protected ImageBox; this
    // public wrapper lets them.
    GameObject* Picture(const char* name, Vector2 at, Vector2 size, GameObject* parent) {
        return ImageBox(name, at, size, parent);
    }

    GameObject* back;
    GameObject* front;
    std::vector<std::string> clicks;
};

// One row of the table: arrange may be null, which leaves the two buttons as they are, and clicked
// lists the expected names in order.
struct RouteCase {
    const char* what;
    std::function<void(Buttons&)> arrange;
    Vector2 tap;
    std::vector<std::string> clicked;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the description for a
// case.
void PrintTo(const RouteCase& c, std::ostream* out) {
    *out << c.what;
}

class PointerRouting : public Buttons, public testing::WithParamInterface<RouteCase> {};

TEST_P(PointerRouting, TheTopmostTargetUnderThePointerTakesTheTap) {
    const RouteCase& c = GetParam();
    // Calling an empty std::function would throw, hence the test.
    if (c.arrange) {
        c.arrange(*this);
    }
    // Runs a frame with the new arrangement before the pointer goes down, since Tap feeds the
    // press ahead of its own first step.
    Step();
    Tap(c.tap);
    EXPECT_EQ(clicks, c.clicked) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PointerRouting,
    testing::Values(
        RouteCase{"overlap: the later sibling is on top", nullptr, {350, 350}, {"Front"}},
        RouteCase{"only the lower one there", nullptr, {150, 150}, {"Back"}},
        RouteCase{"outside both", nullptr, {800, 800}, {}},
        RouteCase{"an inactive button lets the tap through",
                  [](Buttons& b) { b.front->SetActive(false); },
                  {350, 350},
                  {"Back"}},
        RouteCase{"a picture without a button passes the tap up to its parent's button",
                  [](Buttons& b) {
                      // Placed relative to Front, the icon spans 320 to 370 on screen, so the tap
                      // at (330, 330) lands on it.
                      b.Picture("Icon", {20, 20}, {50, 50}, b.front);
                  },
                  {330, 330},
                  {"Front"}},
        RouteCase{"a picture drawn above a button blocks it",
                  [](Buttons& b) {
                      // Created last under the canvas, it is a later sibling than both buttons and
                      // covers the whole screen.
                      b.Picture("Cover", {0, 0}, {1080, 1920}, nullptr);
                  },
                  {350, 350},
                  {}},
        RouteCase{"a layer-2 object's own picture does not take the pointer, its children's do",
                  [](Buttons& b) {
                      GameObject* popup = b.Picture("Popup", {0, 0}, {1080, 1920}, nullptr);
                      popup->layer = UI::IgnoreRaycastLayer;
                      // Close spans 600 to 700, away from this case's tap, so only the popup's own
                      // picture could get in the way.
                      b.AddButton(b.Picture("Close", {600, 600}, {100, 100}, popup));
                  },
                  {350, 350},
                  {"Front"}},
        RouteCase{"the child of a layer-2 object takes the pointer",
                  [](Buttons& b) {
                      GameObject* popup = b.Picture("Popup", {0, 0}, {1080, 1920}, nullptr);
                      popup->layer = UI::IgnoreRaycastLayer;
                      b.AddButton(b.Picture("Close", {600, 600}, {100, 100}, popup));
                  },
                  {650, 650},
                  {"Close"}},
        RouteCase{"a popup grown from nothing takes no tap while it is still at scale 0",
                  [](Buttons& b) {
                      GameObject* popup = b.Picture("Popup", {0, 0}, {1080, 1920}, nullptr);
                      popup->transform().localScale = {0.0f, 0.0f, 0.0f};
                  },
                  {350, 350},
                  {"Front"}},
        RouteCase{"a button scrolled outside its viewport is cut off",
                  [](Buttons& b) {
                      GameObject* viewport = b.Picture("Viewport", {600, 100}, {300, 300}, nullptr);
                      viewport->AddComponent<RectMask>();
                      // On screen this spans x 200 to 550 and y 200 to 300. The tap at (350, 250)
                      // is inside it but left of the viewport, which starts at x 600, and below
                      // Front, so Back gets it.
                      b.AddButton(b.Picture("Hidden", {-400, 100}, {350, 100}, viewport));
                  },
                  {350, 250},
                  {"Back"}},
        RouteCase{"a button that is not interactable clicks nothing and still blocks",
                  [](Buttons& b) { b.front->GetComponent<Button>()->interactable = false; },
                  {350, 350},
                  {}}));

TEST_F(Buttons, ReleasingOnAnotherObjectIsNoClick) {
    // The press lands on Front and the release on Back; neither may count it as a click.
    Press({350, 350});
    MoveTo({150, 150});
    Release({150, 150});
    EXPECT_TRUE(clicks.empty());
    EXPECT_FALSE(front->GetComponent<Button>()->isPressed());
}

TEST_F(Buttons, AFailingListenerIsLoggedAndTheOthersStillRun) {
    Button* button = front->GetComponent<Button>();
    // Added between the fixture's listener and "second", so the expected list shows that listeners
    // on both sides of the throw ran.
    button->onClick.AddListener([] { throw std::runtime_error("no such popup"); });
    button->onClick.AddListener([this] { clicks.push_back("second"); });
    LogCapture log;
    Tap({350, 350});
    EXPECT_EQ(clicks, (std::vector<std::string>{"Front", "second"}));
    EXPECT_TRUE(log.Contains("exception in listener of UI event: no such popup"));
}

// The click sound comes with the click itself: before the action, and only when there is one.
TEST_F(Buttons, ClickFeedbackComesBeforeEachClickAndOnlyThen) {
    Selectable::SetClickFeedback([this] { clicks.push_back("feedback"); });
    Tap({350, 350});
    Press({350, 350});
    MoveTo({150, 150});
    Release({150, 150});
    front->GetComponent<Button>()->interactable = false;
    Tap({350, 350});
    // The feedback is set through the class, not a button, and captures this fixture, so it is
    // cleared before the test ends.
    Selectable::SetClickFeedback(nullptr);
    EXPECT_EQ(clicks, (std::vector<std::string>{"feedback", "Front"}));
}

TEST_F(Buttons, PointerOverUIAnswersForThisFramesPointer) {
    Input::FeedPointerMove({350, 350});
    Step();
    EXPECT_TRUE(UI::PointerOverUI());
    // Beyond Front's far edge at 700 on both axes, so no picture is under the pointer.
    Input::FeedPointerMove({900, 1500});
    Step();
    EXPECT_FALSE(UI::PointerOverUI());
}

}  // namespace
}  // namespace Platform::Testing
