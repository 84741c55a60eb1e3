/*
 * Lets the automatic player run levels in the play scene and checks what it reports and when it
 * says it is done. Tests add the player before opening a board, then step the game until the
 * finished callback has counted up or a time limit passes. The player has to survive the scene
 * load in between.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Games/Tessel/Scripts/Level/GameDataManager.h"
#include "Games/Tessel/Scripts/Play/Autoplay.h"
#include "Games/Tessel/Scripts/Play/PlaySceneFixture.h"
#include "Games/Tessel/Scripts/Scene/RunningView.h"
#include "Platform/Base/Log.h"

namespace TesselGame::Testing {
namespace {

class AutoplayTest : public PlaySceneTest {
protected:
    // An automatic player kept across scene loads, as the game makes it.
    Autoplay& AddPlayer() {
        Platform::GameObject* object = Platform::GameObject::Create("Autoplay");
        Platform::GameObject::DontDestroyOnLoad(object);
        auto* player = object->AddComponent<Autoplay>();
        // Both callbacks write to members of the fixture, so the player must not call them once
        // the test object is gone.
        player->report = [this](const std::string& line) { reports.push_back(line); };
        player->finished = [this] { ++finished; };
        return *player;
    }

    std::vector<std::string> reports;
    int finished = 0;
};

// The time is rounded, not cut off: 31.26 gives 31.3.
TEST_F(AutoplayTest, ResultLineNamesLevelOutcomeScoreStarsAndTimeToATenth) {
    EXPECT_EQ(Autoplay::ResultLine(12, true, 2400, 3, 31.26f),
              "level 12: win score 2400 stars 3 time 31.3");
    EXPECT_EQ(Autoplay::ResultLine(1, false, 0, 0, 35.2f),
              "level 1: lose score 0 stars 0 time 35.2");
}

TEST_F(AutoplayTest, PlaysTheLevelThroughTapsAndReportsTheWin) {
    SetTools(2, 0, 0);
    AddPlayer();
    Open(MixedBoard, 4);
    ASSERT_TRUE(StepUntil([this] { return finished > 0; }, 60.0));
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_THAT(reports[0],
                ::testing::MatchesRegex("level 4: win score 2400 stars [123] time [0-9]+\\.[0-9]"));
    EXPECT_NE(Platform::GameObject::Find("WinPopup"), nullptr);
    const std::optional<MapInfo> stored = GameDataManager::BaseMapInfoByLevels(4, RunningView());
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->scoreObtained, 2400);
    // The pattern above leaves stars and time open; here they must match the stored record and the
    // session's own clock.
    EXPECT_EQ(reports[0],
              Autoplay::ResultLine(4, true, 2400, stored->starObtained, game().session.elapsed()));
    // One more second of play shows that finished is not called again for the same level.
    StepSeconds(1.0);
    EXPECT_EQ(finished, 1);
}

TEST_F(AutoplayTest, BoardWithoutAPairAndNoShuffleLeftWaitsForTheTimeToRunOut) {
    SetTools(0, 0, 0);
    AddPlayer();
    // The equal tiles lie on the diagonals, so no two neighbours match.
    Open({"Fox Owl", "Owl Fox"}, 2);
    ASSERT_TRUE(StepUntil([this] { return finished > 0; }, 20.0));
    EXPECT_EQ(reports, (std::vector<std::string>{"level 2: lose score 0 stars 0 time 8.8"}));
    EXPECT_EQ(Platform::GameObject::Find("GameExchange"), nullptr);
}

TEST_F(AutoplayTest, WithNoLevelInPlayItGivesUpAfterTheIdleTimeSoAScriptGoesOn) {
    Platform::LogCapture log;
    AddPlayer();
    // The two waits bracket the timeout: nothing up to a second before it, and the end within two
    // seconds after that. Giving up calls finished but reports no result line.
    EXPECT_FALSE(StepUntil([this] { return finished > 0; }, Autoplay::IdleTimeout - 1.0));
    ASSERT_TRUE(StepUntil([this] { return finished > 0; }, 2.0));
    EXPECT_TRUE(reports.empty());
    EXPECT_TRUE(log.Contains("autoplay: no level in play, giving up"));
}

}  // namespace
}  // namespace TesselGame::Testing
