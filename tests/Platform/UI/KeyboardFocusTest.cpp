#include "Platform/UI/KeyboardFocus.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "Platform/UI/Button.h"
#include "Platform/UI/EventSystem.h"
#include "Platform/UI/FocusGroup.h"
#include "UIFixture.h"

namespace Platform::Testing {
namespace {

// A screen of four buttons, three in a row and one above the middle, and clicks counted by
// name.
class KeyboardFocusTest : public UITest {
protected:
    KeyboardFocusTest() {
        screen = Box("Screen", {0.0f, 0.0f}, {1080.0f, 1920.0f});
        screenGroup = screen->AddComponent<FocusGroup>();
        left = AddButton("Left", {100.0f, 800.0f}, screen);
        middle = AddButton("Middle", {450.0f, 800.0f}, screen);
        right = AddButton("Right", {800.0f, 800.0f}, screen);
        top = AddButton("Top", {450.0f, 1400.0f}, screen);
        screenGroup->firstSelected = left->GetComponent<Button>();
        Step();
    }

    GameObject* AddButton(const char* name, Vector2 at, GameObject* parent) {
        GameObject* object = ImageBox(name, at, {160.0f, 120.0f}, parent);
        auto* button = object->AddComponent<Button>();
        button->onClick.AddListener([this, name] { ++clicks[name]; });
        return object;
    }
    void Key(const char* name) {
        Input::FeedKeyDown(name);
        Input::FeedKeyUp(name);
        Step();
    }
    static GameObject* Focused() {
        Selectable* focused = KeyboardFocus::Ensure().focused();
        return focused != nullptr ? &focused->gameObject() : nullptr;
    }
    static bool RingShown() { return KeyboardFocus::Ensure().ringOnScreen().has_value(); }

    GameObject* screen = nullptr;
    FocusGroup* screenGroup = nullptr;
    GameObject* left = nullptr;
    GameObject* middle = nullptr;
    GameObject* right = nullptr;
    GameObject* top = nullptr;
    std::map<std::string, int> clicks;
};

TEST_F(KeyboardFocusTest, ArrowsGoToTheNearestControlAheadTabReadsAndEnterClicks) {
    EXPECT_FALSE(RingShown());
    Key("Right");  // the first key only shows the focus where it starts
    EXPECT_EQ(Focused(), left);
    ASSERT_TRUE(RingShown());
    EXPECT_TRUE(KeyboardFocus::Ensure().ringOnScreen()->Contains({180.0f, 860.0f}));

    const struct {
        const char* key;
        GameObject** to;
    } moves[] = {{"Right", &middle}, {"D", &right},    {"Right", &right}, {"Up", &top},
                 {"Tab", &left},     {"Tab", &middle}, {"Down", &middle}, {"Left", &left}};
    for (const auto& move : moves) {
        Key(move.key);
        EXPECT_EQ(Focused(), *move.to) << move.key;
    }
    EXPECT_TRUE(clicks.empty());
    Key("Return");
    Key("Space");
    EXPECT_EQ(clicks["Left"], 2);

    // The pointer takes over; the next key shows the focus again without pressing.
    Input::FeedPointerMove({5.0f, 5.0f});
    Step();
    EXPECT_FALSE(RingShown());
    Key("Return");
    EXPECT_EQ(clicks["Left"], 2);
    EXPECT_TRUE(RingShown());
}

TEST_F(KeyboardFocusTest, TheNewestGroupTakesTheKeysAndEscapePressesItsCancelButton) {
    Key("Right");
    // A popup: a backdrop over the whole screen and two buttons.
    GameObject* popup = Box("Popup", {0.0f, 0.0f}, {1080.0f, 1920.0f});
    popup->AddComponent<Image>();
    GameObject* ok = AddButton("Ok", {200.0f, 300.0f}, popup);
    GameObject* close = AddButton("Close", {700.0f, 300.0f}, popup);
    auto* popupGroup = popup->AddComponent<FocusGroup>();
    popupGroup->cancelButton = close->GetComponent<Button>();
    Step();
    EXPECT_EQ(Focused(), ok);
    Key("Return");
    EXPECT_EQ(clicks["Ok"], 1);
    EXPECT_EQ(clicks["Left"], 0);
    Key("Escape");
    EXPECT_EQ(clicks["Close"], 1);

    // A key press under the backdrop cannot reach the screen, as a tap could not.
    EXPECT_FALSE(EventSystem::current()->Tap(*left));
    EXPECT_EQ(clicks["Left"], 0);

    popupGroup->enabled = false;  // the popup closes
    Step();
    EXPECT_EQ(Focused(), left);
    Key("Escape");  // the screen has no cancel button
    EXPECT_EQ(clicks["Close"], 1);
}

TEST_F(KeyboardFocusTest, ASequenceStopsAtItsEndsAndTheFocusSkipsWhatCannotBeUsed) {
    screenGroup->navigation = FocusGroup::Navigation::Sequence;
    middle->GetComponent<Button>()->interactable = false;
    Key("Up");
    EXPECT_EQ(Focused(), left);
    Key("Down");  // before the first: it stays
    EXPECT_EQ(Focused(), left);
    Key("Up");  // hierarchy order, past the button that cannot be used
    EXPECT_EQ(Focused(), right);
    Key("Right");
    EXPECT_EQ(Focused(), top);
    Key("Right");
    EXPECT_EQ(Focused(), top);
    top->SetActive(false);
    Step();
    EXPECT_EQ(Focused(), left) << "a control that went away gives the focus back to the start";
}

}  // namespace
}  // namespace Platform::Testing
