/*
 * Runs the real home screen headless and checks what it stores and where its buttons lead. Scenes
 * are loaded as the game loads them, buttons are pressed by their path, and the results are read
 * from the preferences, the active scene, the popup layer and the scripted host. The preferences
 * start out empty for every test, so the first opening of the home scene is a first run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "Games/Tessel/Scripts/Scene/HomeSceneObj.h"
#include "Games/Tessel/Scripts/Scene/ScreensFixture.h"
#include "Platform/UI/Text.h"

namespace TesselGame::Testing {
namespace {

using HomeScene = ScreensTest;

TEST_F(HomeScene, AFirstStartWritesTheFirstRunValuesAndLeavesTheLevelAlone) {
    Open("HomeScene");
    // Stored gives -1 for a missing key, so these values prove that the keys were really written.
    EXPECT_EQ(Stored("bgm_on"), 1);
    EXPECT_EQ(Stored("actionmusic_on"), 1);
    EXPECT_EQ(Stored("refreshMap"), 2);
    EXPECT_EQ(Stored("autoConnnect"), 2);
    EXPECT_EQ(Stored("useBomb"), 1);
    EXPECT_EQ(Stored("gameModel"), 1);
    // HasKey is asked instead of a value, because the level must be absent and not merely have
    // some default.
    EXPECT_FALSE(Platform::Preferences::HasKey("currentGameLevel"));
    EXPECT_NE(Object(HomeSceneObj::ObjectName).GetComponent<HomeSceneObj>(), nullptr);
    // The host's shop button and policy links go here.
    EXPECT_NO_THROW(Object("Canvas/ShopSlot"));
    // Object throws when nothing is found at the path, so not throwing means that the slot exists.
    EXPECT_NO_THROW(Object("Canvas/PolicySlot"));
}

TEST_F(HomeScene, ComingBackChangesNoStoredValue) {
    Open("HomeScene");
    // The values differ from those of a first run. The zeros matter most: a used-up tool or music
    // switched off is a stored value and must not be taken for a missing one and filled in again.
    Platform::Preferences::SetInt("refreshMap", 0);
    Platform::Preferences::SetInt("bgm_on", 0);
    Platform::Preferences::SetInt("gameModel", 2);
    Platform::Preferences::SetInt("currentGameLevel", 12);
    // Leaving for another scene makes the second opening build the home screen anew, so its start
    // code runs again over the stored values.
    Open("GameScene");
    Open("HomeScene");
    EXPECT_EQ(Stored("refreshMap"), 0);
    EXPECT_EQ(Stored("bgm_on"), 0);
    EXPECT_EQ(Stored("gameModel"), 2);
    EXPECT_EQ(Stored("currentGameLevel"), 12);
    // This key was not touched by the test, so it still holds what the first opening wrote.
    EXPECT_EQ(Stored("useBomb"), 1);
}

TEST_F(HomeScene, ThePlayButtonLeadsToTheLevelMapAndItsBackButtonHome) {
    Open("HomeScene");
    Press("Canvas/PlayButton");
    // The press only asks for the change of scene; the frames after it let the load finish.
    Step(3);
    EXPECT_EQ(Platform::SceneManager::activeScene().name(), "LevelScene");
    Press("Canvas/BackButton");
    Step(3);
    EXPECT_EQ(Platform::SceneManager::activeScene().name(), "HomeScene");
    EXPECT_NE(Platform::GameObject::Find(HomeSceneObj::ObjectName), nullptr);
}

// Each round button opens its own popup on the popup layer, with the texts of the language.
TEST_F(HomeScene, TheSettingsAndAboutButtonsOpenTheirPopups) {
    Open("HomeScene");
    Press("Canvas/Buttons/SettingsButton");
    Step(2);
    EXPECT_EQ(Component<Platform::Text>("PopupCanvas/GameSetting/Ribbon/Title").text, "Settings");
    Press("PopupCanvas/GameSetting/Buttons/Cancel");
    // Forty frames cover the closing delay, after which the popup object itself must be gone and
    // not just hidden.
    Step(40);
    EXPECT_EQ(Platform::GameObject::Find("GameSetting"), nullptr);

    Press("Canvas/Buttons/AboutButton");
    Step(2);
    EXPECT_EQ(Component<Platform::Text>("PopupCanvas/AboutUs/Ribbon/Title").text, "About");
    // The expected version comes from the build's own definition, so the test needs no edit when
    // the version changes.
    EXPECT_EQ(Component<Platform::Text>("PopupCanvas/AboutUs/Version").text,
              std::string("Version ") + TESSEL_VERSION);
    EXPECT_NE(Component<Platform::Text>("PopupCanvas/AboutUs/Credits/Art").text.find("Noto"),
              std::string::npos);
    Press("PopupCanvas/AboutUs/Ok");
    Step(40);
    EXPECT_EQ(Platform::GameObject::Find("AboutUs"), nullptr);
}

TEST_F(HomeScene, TheUserButtonAsksTheHostForItsUserInfoScreen) {
    Open("HomeScene");
    Platform::LogCapture log(Platform::LogLevel::Info);
    Press("Canvas/UserButton");
    EXPECT_TRUE(log.Contains("Show User Info"));
    // The host records its calls by name, and the press alone is enough: no frame has to run
    // before the request is made.
    const auto& calls = host.host->calls;
    EXPECT_NE(std::find(calls.begin(), calls.end(), "showUserInfo"), calls.end());
}

}  // namespace
}  // namespace TesselGame::Testing
