#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "Games/Tessel/Scripts/Play/PlaySceneFixture.h"
#include "Games/Tessel/Scripts/Player/GameData.h"
#include "Games/Tessel/Scripts/Popup/PopupObject.h"
#include "Games/Tessel/Scripts/Scene/PlayerNotices.h"
#include "Platform/Core/Screen.h"
#include "Platform/UI/RectTransform.h"
#include "SSTools/ToastProbe.h"

namespace TesselGame::Testing {
namespace {

// A Bee pair that joins over a checkerboard of Foxes and Owls that never does: each pair's line
// needs three turns.
const std::vector<std::string> DeadOnceTheBeesGo = {
    "Bee Bee",
    "Fox Owl",
    "Owl Fox",
};

class DeadBoardNoticeTest : public PlaySceneTest {
protected:
    std::string Notice() { return PlayerNotices::Text("noPairsLeft", ""); }
    int NoticesShown() {
        int shown = 0;
        for (const std::string& text : ToastTexts()) {
            shown += text == Notice() ? 1 : 0;
        }
        return shown;
    }
    float ShuffleScale() { return game().refreshBtnObject->transform().localScale.x; }
};

TEST_F(DeadBoardNoticeTest, TheHintRestsUnderThePausePopupAndPulsesAgainAfter) {
    SetTools(2, 3, 4);
    Start(DeadOnceTheBeesGo);
    Join(0, 0, 1, 0);
    ASSERT_TRUE(game().shuffleHinted());
    game().GamePause();
    EXPECT_FALSE(game().shuffleHinted());
    StepSeconds(1.0);
    EXPECT_FLOAT_EQ(ShuffleScale(), 1.0f) << "nothing beats under the popup";

    Platform::GameObject* pause = Platform::GameObject::Find("PausePopup");
    ASSERT_NE(pause, nullptr);
    pause->GetComponent<PopupObject>()->Close();
    EXPECT_TRUE(game().shuffleHinted());
    EXPECT_EQ(NoticesShown(), 1) << "told once";
}

TEST_F(DeadBoardNoticeTest, TellsOnceAndPulsesTheShuffleWithoutSpendingAnything) {
    SetTools(2, 3, 4);
    Start(DeadOnceTheBeesGo);
    EXPECT_FALSE(game().shuffleHinted());
    EXPECT_EQ(NoticesShown(), 0);

    Join(0, 0, 1, 0);
    EXPECT_TRUE(game().shuffleHinted());
    EXPECT_EQ(NoticesShown(), 1);
    EXPECT_NE(Notice(), "noPairsLeft") << "the key is missing from the language file";
    // It pulses, and it goes on pulsing while the board stays as it is.
    float largest = 0.0f;
    for (int frame = 0; frame < 120; ++frame) {
        Step();
        largest = std::max(largest, ShuffleScale());
    }
    EXPECT_GT(largest, 1.05f);
    EXPECT_TRUE(game().shuffleHinted());
    EXPECT_EQ(NoticesShown(), 1);
    EXPECT_EQ(GameData::RefreshMapNum(), 2);
    EXPECT_EQ(GameData::AutoConnectNum(), 3);
    EXPECT_EQ(GameData::UseBombNum(), 4);
    EXPECT_EQ(game().session.board().FilledCount(), 4);
}

TEST_F(DeadBoardNoticeTest, ABoardThatChangesStopsThePulseAndADeadOneIsToldAgain) {
    SetTools(20, 0, 0);
    Start(DeadOnceTheBeesGo);
    Join(0, 0, 1, 0);
    ASSERT_TRUE(game().shuffleHinted());
    // Shuffles of the checkerboard land on dead or live boards, as the seed deals them.
    for (int shuffle = 0; shuffle < 8; ++shuffle) {
        SCOPED_TRACE(shuffle);
        StepSeconds(3.5);  // the last notice has gone
        game().RefreshMap();
        const bool dead = !game().session.board().FindFirstJoinablePair().has_value();
        EXPECT_EQ(game().shuffleHinted(), dead);
        EXPECT_EQ(NoticesShown(), dead ? 1 : 0);
        if (!dead) {
            Step();
            EXPECT_FLOAT_EQ(ShuffleScale(), 1.0f) << "a stopped pulse leaves the button at rest";
            return;
        }
    }
    FAIL() << "eight shuffles in a row dealt a dead board";
}

// Screen pixels from the lowest to the highest row of a UI object's rectangle.
std::pair<float, float> ScreenRows(Platform::GameObject& object) {
    Platform::RectTransform& rect = Platform::RectTransform::Of(object);
    const Platform::Rect local = rect.rect();
    const float a = rect.ScreenFromLocal().Apply({local.x, local.y}).y;
    const float b = rect.ScreenFromLocal().Apply({local.x, local.y + local.height}).y;
    return {std::min(a, b), std::max(a, b)};
}

// The notice asks for the shuffle: the tool bar stays in sight under it.
TEST_F(DeadBoardNoticeTest, TheNoticeLeavesTheToolBarInSight) {
    struct ScreenSize {
        int width;
        int height;
    };
    // The three screen classes: a tall phone, a shorter one and a tablet.
    for (const ScreenSize screen :
         {ScreenSize{1080, 2340}, ScreenSize{1080, 1920}, ScreenSize{1536, 2048}}) {
        SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height));
        Platform::Screen::SetSize(screen.width, screen.height);
        Start(DeadOnceTheBeesGo);
        Join(0, 0, 1, 0);
        const std::vector<Platform::GameObject*> toasts = Toasts();
        ASSERT_EQ(toasts.size(), 1u);
        Platform::GameObject& panel = toasts[0]->transform().GetChild(0)->gameObject();
        const auto [panelLow, panelHigh] = ScreenRows(panel);
        const auto [barLow, barHigh] = ScreenRows(*game().bottomBar);
        EXPECT_TRUE(panelHigh <= barLow || panelLow >= barHigh)
            << "the notice spans rows " << panelLow << " to " << panelHigh << ", the bar " << barLow
            << " to " << barHigh;
        for (Platform::GameObject* toast : toasts) {
            Platform::GameObject::Destroy(toast);
        }
        Step();
    }
}

TEST_F(DeadBoardNoticeTest, AClearedBoardIsNoDeadBoard) {
    Start(SinglePair);
    Join(0, 0, 1, 0);
    EXPECT_FALSE(game().shuffleHinted());
    EXPECT_EQ(NoticesShown(), 0);
}

}  // namespace
}  // namespace TesselGame::Testing
