/*
 * These tests drive the sound and popup helpers of GameCommon against a canvas and a layout kept
 * in the fixture. Sounds are played by name while an error log is captured, so an unknown name
 * shows up as a logged line rather than an exception. Popups are instantiated from the test layout
 * and then shown, once with the popup layer present and once after it has been destroyed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Games/Tessel/Scripts/Host/GameCommon.h"
#include "Games/Tessel/Scripts/Popup/GameScreenFixture.h"
#include "Games/Tessel/Scripts/Popup/PopupObject.h"

namespace TesselGame::Testing {
namespace {

using ::testing::Contains;
using ::testing::StartsWith;

class GameCommonTest : public GameScreenTest {
protected:
    GameCommonTest() {
        layouts["Templates/TestPopup"] = R"({"name": "TestPopup", "position": [12, 34],
            "components": [{"type": "RectTransform", "sizeDelta": [600, 400]},
                           {"type": "PopupObject"}, {"type": "Animator"}]})";
    }
};

TEST_F(GameCommonTest, EverySoundIsPackagedAndAMissingOneIsLoggedAndPlaysNothing) {
    Platform::LogCapture log(Platform::LogLevel::Error);
    // Every sound the play screen plays is packaged.
    for (const char* sound :
         {"tesselChoose", "tesselCancelBlock", "tesselDeleteicon", "error", "tesselWarning",
          "tesselRefresh", "tesselSelectbomb", "tesselUsingbomb"}) {
        EXPECT_NO_THROW(GameCommon::PlayAudioClip(sound, popupCanvas));
        // The capture spans the whole loop, so one bad sound also fails the check for those after
        // it; the first name printed is the culprit.
        EXPECT_TRUE(log.Lines().empty()) << sound;
    }
    EXPECT_NO_THROW(GameCommon::PlayAudioClip("noSuchSound", popupCanvas));
    EXPECT_THAT(log.Lines(), Contains(StartsWith("cannot play sound effect noSuchSound: ")));
}

TEST_F(GameCommonTest, ShownPopupStartsAtNothingUnderThePopupLayerAndOpens) {
    GameSceneManager* game = AddPlayScreen();
    Platform::GameObject* popup = Platform::Layout::Instantiate("Templates/TestPopup");
    // Switched off first, so that activeSelf below can only be true if showing the popup turned it
    // on.
    popup->SetActive(false);
    GameCommon::ShowPopupObject(*popup);
    EXPECT_TRUE(popup->activeSelf());
    EXPECT_EQ(popup->transform().parent(), &popupCanvas->transform());
    // The layout's [12, 34] must survive the move to a new parent, with z left at 0.
    EXPECT_EQ(popup->transform().localPosition, (Platform::Vector3{12.0f, 34.0f, 0.0f}));
    EXPECT_TRUE(popup->GetComponent<PopupObject>()->m_background);
    EXPECT_EQ(game->gameStatus, GameStatus::Popup);
}

TEST_F(GameCommonTest, PopupWithoutAPopupLayerIsLoggedAndNotOpened) {
    Platform::GameObject::Destroy(popupCanvas);
    Step();
    Platform::GameObject* popup = Platform::Layout::Instantiate("Templates/TestPopup");
    // Captured only after the popup is made, so the line found below comes from the attempt to
    // show it.
    Platform::LogCapture log(Platform::LogLevel::Error);
    EXPECT_NO_THROW(GameCommon::ShowPopupObject(*popup));
    EXPECT_THAT(log.Lines(), Contains("cannot show popup TestPopup: no object PopupCanvas"));
    EXPECT_FALSE(popup->GetComponent<PopupObject>()->m_background);
}

}  // namespace
}  // namespace TesselGame::Testing
