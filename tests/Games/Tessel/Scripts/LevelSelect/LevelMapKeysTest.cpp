/*
 * Drives the level map, its popup and the home screen with the keyboard alone. Keys are fed to the
 * input as down and up events, frames are stepped so that the scene reacts, and the tests then
 * compare the name of the focused object, the popups and the active scene. The first key press
 * after a scene opens only shows the focus and does not act.
 */
#include <gtest/gtest.h>

#include <string>

#include "Games/Tessel/Scripts/LevelSelect/LevelSceneFixture.h"
#include "Platform/Core/Input.h"
#include "Platform/Core/Scene.h"
#include "Platform/UI/KeyboardFocus.h"
#include "Platform/UI/Selectable.h"

namespace TesselGame::Testing {
namespace {

class LevelMapKeysTest : public LevelSceneTest {
protected:
    void Key(const std::string& name, int times = 1) {
        for (int i = 0; i < times; ++i) {
            // Each press gets a frame of its own, so repeated presses arrive as separate ones and
            // not as one.
            Platform::Input::FeedKeyDown(name);
            Platform::Input::FeedKeyUp(name);
            Step();
        }
    }
    // The level button, or the object, that has the keyboard's focus.
    static std::string Focused() {
        Platform::Selectable* focused = Platform::KeyboardFocus::Ensure().focused();
        if (focused == nullptr) {
            return "";
        }
        Platform::GameObject& object = focused->gameObject();
        Platform::Transform* parent = object.transform().parent();
        // The focusable part of a level is a child named "Button", the same for every level, so
        // its parent's name, such as "btn45", tells which level it is.
        return object.name == "Button" && parent != nullptr ? parent->gameObject().name
                                                            : object.name;
    }
    static std::string Scene() { return Platform::SceneManager::activeScene().name(); }
};

TEST_F(LevelMapKeysTest, ArrowsClimbTheLevelsFromTheHighestOpenOneAndTheMapFollows) {
    for (int level = 1; level <= 44; ++level) {
        // The stars run from 1 to 3 and are never 0, so levels 1 to 44 count as won and 45 is the
        // highest open one.
        StoreRecord(level, 1 + level % 3);
    }
    Open();
    Key("Up");  // shows the focus
    EXPECT_EQ(Focused(), "btn45");
    Key("Up");
    EXPECT_EQ(Focused(), "btn46") << "a locked level can be chosen, as it can be tapped";
    EXPECT_FALSE(OnScreen(Button(24)));
    // 22 steps down from level 46 end on level 24, which was off the screen before.
    Key("Down", 22);
    EXPECT_EQ(Focused(), "btn24");
    Step(2);
    EXPECT_TRUE(OnScreen(Button(24))) << "the map scrolls to the focused level";
    Key("Right");
    EXPECT_EQ(Focused(), "btn25");
}

TEST_F(LevelMapKeysTest, EnterOpensTheLevelsPopupEscapeClosesItThenGoesHomeWhereEnterPlays) {
    Open();
    Key("Return");  // shows the focus on level 1
    EXPECT_EQ(Popup("PlayPopup"), nullptr);
    Key("Return");
    ASSERT_NE(Popup("PlayPopup"), nullptr);
    Step();
    EXPECT_EQ(Focused(), "PlayButton") << "a popup's focus starts on its main button";

    Key("Escape");
    // The closing popup needs time to go before the next Escape, which is meant for the map and
    // not for the popup.
    StepSeconds(0.6);
    EXPECT_EQ(Popup("PlayPopup"), nullptr);
    EXPECT_EQ(Scene(), "LevelScene");

    Key("Escape");
    Step(3);
    ASSERT_EQ(Scene(), "HomeScene");
    Key("Escape");  // home has nowhere to go back to
    Step(3);
    EXPECT_EQ(Scene(), "HomeScene");
    EXPECT_EQ(Focused(), "PlayButton");
    Key("Return");
    Step(3);
    EXPECT_EQ(Scene(), "LevelScene");
}

}  // namespace
}  // namespace TesselGame::Testing
