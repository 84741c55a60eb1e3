/*
 * Opens the win and then the lose popup through ScreenshotPopup on a started level and compares
 * the level's stored record, read as text, from before and after. The score on the popup shows
 * that the faked result really arrived, so an unchanged record cannot come from a popup that got
 * no values.
 */
#include "Games/Tessel/Scripts/Play/ScreenshotPopup.h"

#include <gtest/gtest.h>

#include <string>

#include "Games/Tessel/Scripts/Level/GameDataManager.h"
#include "Games/Tessel/Scripts/Play/PlaySceneFixture.h"
#include "Games/Tessel/Scripts/Popup/GamePopStatus.h"
#include "Games/Tessel/Scripts/Scene/RunningView.h"
#include "Platform/Assets/TemporaryFolder.h"
#include "Platform/Core/GameObject.h"

namespace TesselGame::Testing {
namespace {

using ScreenshotPopupTest = PlaySceneTest;

// A screenshot's end-of-level popups show what a player would see and store nothing of it: a
// faked win once went into the player's real record as 4200 points and 3 stars.
TEST_F(ScreenshotPopupTest, EndOfLevelPopupsLeaveThePlayersRecordAsItIs) {
    const struct {
        const char* kind;
        const char* popup;
        int score;
    } cases[] = {{"win", "WinPopup", 4200}, {"lose", "LosePopup", 1800}};
    for (const auto& c : cases) {
        Start(SinglePair, 3);
        const std::string record = GameDataManager::MapInfoPersistencePath(3);
        // Read after Start, so whatever opening the level stores belongs to the baseline and only
        // the popup can make a difference.
        const std::string before = Platform::Testing::TemporaryFolder::ReadAll(record);

        Platform::GameObject* opener = Platform::GameObject::Create("ScreenshotPopup");
        Platform::GameObject::DontDestroyOnLoad(opener);
        opener->AddComponent<ScreenshotPopup>()->popup = c.kind;
        // Asserted rather than expected, because the next line dereferences the popup that is
        // found.
        ASSERT_TRUE(StepUntil([&] { return Platform::GameObject::Find(c.popup) != nullptr; }))
            << c.kind;
        const auto* status = Platform::GameObject::Find(c.popup)->GetComponent<GamePopStatus>();
        EXPECT_EQ(status->currentScore, c.score);
        // Gives a write that comes some frames after the popup the time to show up.
        StepSeconds(1.5);

        EXPECT_EQ(Platform::Testing::TemporaryFolder::ReadAll(record), before) << c.kind;
        EXPECT_FALSE(GameDataManager::HasUnsavedResults());
        EXPECT_EQ(GameDataManager::BaseMapInfoByLevels(3, RunningView())->starObtained, 0);
    }
}

}  // namespace
}  // namespace TesselGame::Testing
