/*
 * Plays small levels to their end on a headless play screen and checks what follows: the win or
 * lose popup, stars and score, the stored record, and the move to the next level or back to the
 * map. A test typically starts a level, sets the session's clock or steps frames, removes the
 * pair, and steps again, because the scene notices the end in a frame, not in the call that caused
 * it. Records on disk, preferences and the loaded scene are shared state, so records and
 * preferences are put in place before the scene loads.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "Games/Tessel/Scripts/Level/GameDataManager.h"
#include "Games/Tessel/Scripts/Level/MapInfoRecord.h"
#include "Games/Tessel/Scripts/Play/PlaySceneFixture.h"
#include "Games/Tessel/Scripts/Popup/GamePopStatus.h"
#include "Games/Tessel/Scripts/Popup/PopupObject.h"
#include "Games/Tessel/Scripts/Scene/PlayerNotices.h"
#include "Games/Tessel/Scripts/Scene/RunningView.h"
#include "Platform/Assets/TemporaryFolder.h"
#include "Platform/Core/SceneManager.h"
#include "Platform/Render/Renderer.h"
#include "Platform/Render/WorldPass.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "SSTools/ToastProbe.h"

namespace TesselGame::Testing {
namespace {

class LevelEndTest : public PlaySceneTest {
protected:
    // Clears the single pair once the clock has `timeLeft` of its time left, and lets the next
    // frame find the cleared board. The bands' exact edges are the session's to test.
    void ClearWithTimeLeft(float timeLeft) {
        // On SinglePair with its Easy limit of 4.4 s, a timeLeft of 0.9 sets the elapsed time to
        // 0.44 s. ConnectTwoBlock is called without taps, so no selection squeeze uses up time in
        // between. It needs a board whose only tiles are the pair at (0, 0) and (1, 0), or the
        // board would not be cleared.
        GameSceneManager& scene = game();
        scene.session.SetElapsed(scene.session.timeLimit() * (1.0f - timeLeft));
        scene.ConnectTwoBlock(Cell(0, 0), Cell(1, 0), {{0, 0}, {1, 0}});
        Step();
    }
    // Null both when no object has that name and when the object has no GamePopStatus, so the
    // tests use it to check that a popup is absent as well as present.
    static GamePopStatus* EndPopup(const char* name) {
        Platform::GameObject* popup = Platform::GameObject::Find(name);
        return popup != nullptr ? popup->GetComponent<GamePopStatus>() : nullptr;
    }
};

TEST_F(LevelEndTest, WinStarsFollowTheShareOfTimeLeftAndReplaceTheStoredResult) {
    // The values lie on either side of each change: three stars become two between 0.41 and 0.39,
    // and two become one between 0.26 and 0.24.
    const struct {
        float timeLeft;
        int stars;
    } bands[] = {{0.9f, 3}, {0.41f, 3}, {0.39f, 2}, {0.26f, 2}, {0.24f, 1}, {0.01f, 1}};
    for (const auto& band : bands) {
        SCOPED_TRACE(band.timeLeft);
        // The stored result starts out better than what the pass can earn, so storing only
        // improvements would fail here. Start is not used, because it would write a plain record
        // over these values.
        MapInfo earlier = Record(1, SinglePair);
        earlier.scoreObtained = 99999;
        earlier.starObtained = 3;
        GameDataManager::UpdateMapInfo(earlier);
        Platform::Preferences::SetInt(PreferenceKeys::CurrentGameLevel.name, 1);
        Platform::SceneManager::LoadScene("GameScene");
        Step();
        PlayThroughOpening();

        ClearWithTimeLeft(band.timeLeft);
        EXPECT_EQ(game().gameStatus, GameStatus::Popup);
        GamePopStatus* popup = EndPopup("WinPopup");
        ASSERT_NE(popup, nullptr);
        EXPECT_TRUE(popup->showStarAchievement);
        EXPECT_EQ(popup->starObtained, band.stars);
        EXPECT_EQ(popup->currentScore, 200);
        EXPECT_EQ(popup->transform().parent()->gameObject().name, "PopupCanvas");
        const std::optional<MapInfo> stored =
            GameDataManager::BaseMapInfoByLevels(1, RunningView());
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->starObtained, band.stars);
        EXPECT_EQ(stored->scoreObtained, 200);
        // The board is empty by now, yet the record must still hold the level's original filled
        // cells.
        EXPECT_EQ(stored->m_blockBaseInfoList, earlier.m_blockBaseInfoList);
    }
}

// The star bands are shares of the clock, so on Hard they come that many seconds sooner: the
// same seconds spent win fewer stars.
TEST_F(LevelEndTest, OnHardTheStarsFollowTheShorterClock) {
    const struct {
        int gameModel;
        int stars;
    } cases[] = {{1, 3}, {2, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gameModel);
        Platform::Preferences::SetInt(PreferenceKeys::GameModel.name, c.gameModel);
        Start(SinglePair);
        // SinglePair's Easy limit, 4.4 s, is written out instead of read from the session, so that
        // both modes spend the same 1.98 s. On Hard that leaves 32.5 % of a limit of about 2.93 s,
        // which falls in the two-star band.
        const float easyLimit = 2 * 2 * 1.1f;
        // 45 % of the Easy clock spent: 55 % of it left on Easy, 32.5 % of Hard's.
        game().session.SetElapsed(0.45f * easyLimit);
        game().UpdateGameElement();
        game().ConnectTwoBlock(Cell(0, 0), Cell(1, 0), {{0, 0}, {1, 0}});
        Step();
        GamePopStatus* popup = EndPopup("WinPopup");
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->starObtained, c.stars);
    }
}

// A full disk stands in for a record that nothing can replace.
TEST_F(LevelEndTest, AWinThatCannotBeStoredIsShownToldAndStoredAtTheNextChance) {
    PlayerNotices::Install();
    Start(SinglePair);
    // The path is blocked only after Start, which itself has to write the record there. The file
    // goes first, since a directory cannot be created over it, and the child directory keeps a
    // plain remove from clearing the way.
    const std::string record = GameDataManager::MapInfoPersistencePath(1);
    std::filesystem::remove(record);
    std::filesystem::create_directory(record);
    std::filesystem::create_directory(record + "/in-the-way");
    Platform::LogCapture log(Platform::LogLevel::Error);
    ClearWithTimeLeft(0.5f);
    EXPECT_NE(EndPopup("WinPopup"), nullptr);
    EXPECT_THAT(log.Lines(),
                ::testing::Contains(::testing::StartsWith("cannot store the result of level 1 (")));
    Step(2);
    const std::string notice = PlayerNotices::Text("resultNotSaved", "");
    EXPECT_THAT(ToastTexts(), ::testing::Contains(notice));
    // Where toasts last seconds, this one stays, above where they come.
    StepSeconds(5.0);
    ASSERT_THAT(ToastTexts(), ::testing::Contains(notice));
    Platform::GameObject* panel = nullptr;
    for (Platform::GameObject* toast : Toasts()) {
        if (ToastText(*toast) == notice) {
            panel = &toast->transform().Find("Panel")->gameObject();
        }
    }
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Platform::RectTransform::Of(*panel).anchorMin.y, 1.0f);
    // The player may close it; it is not shown again for the same wait.
    panel->GetComponent<Platform::Button>()->onClick.Invoke();
    // The record's path is still blocked during this time, so the result is still waiting while
    // the closed notice stays away.
    StepSeconds(1.5);
    EXPECT_THAT(ToastTexts(), ::testing::Not(::testing::Contains(notice)));

    // The result is not lost: the level map reads it, and it is stored once it can be.
    const std::optional<MapInfo> waiting = GameDataManager::BaseMapInfoByLevels(1, RunningView());
    // The path holds a directory, so this result cannot have come from the disk. Half the time
    // left is above the three-star edge.
    ASSERT_TRUE(waiting.has_value());
    EXPECT_EQ(waiting->starObtained, 3);
    EXPECT_TRUE(GameDataManager::HasUnsavedResults());
    // The directory is not empty, so remove would fail where remove_all succeeds.
    std::filesystem::remove_all(record);
    StepSeconds(1.5);
    EXPECT_FALSE(GameDataManager::HasUnsavedResults()) << "tried again without a change of scene";
    // Decoding the file's own bytes shows that the result reached the disk; asking GameDataManager
    // could also be answered from the waiting result.
    EXPECT_EQ(
        MapInfoRecord::Decode(Platform::Testing::TemporaryFolder::ReadAll(record), 1).starObtained,
        3);
}

TEST_F(LevelEndTest, TimeRunningOutLosesAndKeepsTheRecord) {
    Start(SinglePair);
    const std::optional<MapInfo> before = GameDataManager::BaseMapInfoByLevels(1, RunningView());
    Platform::LogCapture log(Platform::LogLevel::Debug);
    // The limit is 4.4 s: after 4.3 s the level still runs, and 0.2 s more takes it to 4.5 s, past
    // the end.
    StepSeconds(4.3);
    EXPECT_EQ(game().gameStatus, GameStatus::Normal);
    StepSeconds(0.2);
    EXPECT_EQ(game().gameStatus, GameStatus::Popup);
    GamePopStatus* popup = EndPopup("LosePopup");
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->showStarAchievement);
    EXPECT_EQ(popup->currentScore, 0);
    EXPECT_EQ(EndPopup("WinPopup"), nullptr);
    // The whole record is compared, so a loss may change neither the stars and score nor the
    // cells.
    EXPECT_EQ(GameDataManager::BaseMapInfoByLevels(1, RunningView()), before);
    EXPECT_TRUE(log.Contains("sound effect: tesselLose"));
    EXPECT_FALSE(log.Contains("sound effect: tesselWin"));

    Tap(0, 0);
    EXPECT_FALSE(Cell(0, 0).selected) << "no taps once the level is over";
}

TEST_F(LevelEndTest, BoardClearedAsTheTimeRunsOutIsAWin) {
    Start(SinglePair);
    // The time runs out in this frame, after its end test; the pair goes before the next one.
    game().session.SetElapsed(game().session.timeLimit() - 0.5f * Platform::FrameLoop::DefaultStep);
    Step();
    // Guards the set-up: if the clock were still short of the limit, the win below would prove
    // nothing about a board cleared after the time ran out.
    ASSERT_GE(game().session.elapsed(), game().session.timeLimit());
    Platform::LogCapture log(Platform::LogLevel::Debug);
    game().ConnectTwoBlock(Cell(0, 0), Cell(1, 0), {{0, 0}, {1, 0}});
    StepSeconds(0.5);
    EXPECT_NE(EndPopup("WinPopup"), nullptr);
    EXPECT_EQ(EndPopup("LosePopup"), nullptr);
    EXPECT_TRUE(log.Contains("sound effect: tesselWin"));
    EXPECT_FALSE(log.Contains("sound effect: tesselLose"));
    // With no time left the win still earns one star, the lowest band.
    EXPECT_EQ(GameDataManager::BaseMapInfoByLevels(1, RunningView())->starObtained, 1);
}

// The last tap decides the win at once, but the player sees the pair go before the popup.
TEST_F(LevelEndTest, TheWinWaitsUntilTheLastPairHasBeenShownGoing) {
    Start(SinglePair);
    Platform::LogCapture log(Platform::LogLevel::Debug);
    Tap(0, 0);
    Squeeze();
    Tap(1, 0);
    // The session's board is already empty in the frame of the second tap, so only the showing of
    // the removal holds the popup back.
    ASSERT_TRUE(game().session.board().IsCleared());
    StepSeconds(0.3);
    EXPECT_EQ(EndPopup("WinPopup"), nullptr);
    EXPECT_EQ(game().gameStatus, GameStatus::Normal);
    ASSERT_TRUE(StepUntil([] { return EndPopup("WinPopup") != nullptr; }));
    EXPECT_TRUE(log.Contains("sound effect: tesselDeleteicon"));
    // The line object is still there when the popup appears, so the popup does not wait for the
    // line to be gone.
    EXPECT_EQ(CountObjects("lineAnimation"), 1);
}

TEST_F(LevelEndTest, PauseStopsTheTimeUntilItsPopupCloses) {
    Start(MixedBoard);
    Press("Canvas/TopBar/PauseBtn");
    EXPECT_EQ(game().gameStatus, GameStatus::Popup);
    Platform::GameObject* pause = Platform::GameObject::Find("PausePopup");
    ASSERT_NE(pause, nullptr);
    const float pausedAt = game().session.elapsed();
    StepSeconds(2.0);
    // Compared exactly, since not even one frame may count while the popup is open; after closing,
    // a small tolerance allows for whole frames.
    EXPECT_EQ(game().session.elapsed(), pausedAt);

    // Closing destroys the popup some time later, which would leave the plain pointer dangling.
    // The ObjectRef turns false instead, so it can be tested at the end.
    Platform::ObjectRef<Platform::GameObject> popup(pause);
    pause->GetComponent<PopupObject>()->Close();
    EXPECT_EQ(game().gameStatus, GameStatus::Normal);
    StepSeconds(1.0);
    EXPECT_NEAR(game().session.elapsed(), pausedAt + 1.0f, 0.05f);
    EXPECT_FALSE(popup);
}

TEST_F(LevelEndTest, OpenPopupStandingStillDrawsNoNewFrame) {
    auto renderer = Platform::Renderer::CreateOffscreen(1080, 2340);
    Platform::WorldPass::Install();
    Start(MixedBoard);
    EXPECT_TRUE(renderer->DrawFrame());
    StepSeconds(2.0);
    EXPECT_TRUE(renderer->DrawFrame()) << "the timer ring moves while the level runs";
    const std::optional<double> next = loop.NextStepIn();
    ASSERT_TRUE(next) << "and its clock asks for a step";
    EXPECT_LE(*next, 1.0) << "by the ring's next tick";

    game().GamePause();
    StepSeconds(1.0);
    // The second of stepping lets the popup finish opening, and this draw takes in whatever
    // changed meanwhile. Only then does the next draw, after one more step, show whether a still
    // popup causes a new frame.
    renderer->DrawFrame();
    Step();
    EXPECT_FALSE(renderer->DrawFrame());
    EXPECT_EQ(loop.NextStepIn(), std::nullopt) << "nothing asks for a step";
    Platform::WorldPass::Uninstall();
}

TEST_F(LevelEndTest, NextLevelPlaysTheFollowingLevel) {
    // Level 8 is stored before level 7 starts, so the next level is this known board; its 6 x 4
    // filled cells are the 24 counted below.
    GameDataManager::UpdateMapInfo(Record(8, MixedBoard));
    Start(SinglePair, 7);
    ClearWithTimeLeft(0.5f);
    GamePopStatus* popup = EndPopup("WinPopup");
    ASSERT_NE(popup, nullptr);
    popup->NextLevel();
    ASSERT_TRUE(StepUntil([this] {
        // The object is looked up directly because game() throws when there is no play screen, as
        // may happen while the scenes change.
        Platform::GameObject* object = Platform::GameObject::Find("GameDataObject");
        return object != nullptr && object->GetComponent<GameSceneManager>()->gameLevels == 8;
    }));
    EXPECT_EQ(Platform::Preferences::GetInt(PreferenceKeys::CurrentGameLevel.name), 8);
    PlayThroughOpening();
    EXPECT_EQ(game().session.board().FilledCount(), 24);
    EXPECT_EQ(game().session.score(), 0);
}

// A record whose every read fails, as on a failing disk, so its level cannot be opened (and is
// not dealt over: it may hold progress).
void MakeUnreadable(const std::string& record) {
    // On Linux this file opens, but reading from its start fails because nothing is mapped at
    // address zero. The link cannot be created where a record already exists, so call this before
    // anything is stored for that level.
    std::filesystem::create_symlink("/proc/self/mem", record);
}

TEST_F(LevelEndTest, ANextLevelThatCannotBeOpenedKeepsThePlayerOnThePopupAndSaysWhy) {
    PlayerNotices::Install();
    const std::string next = GameDataManager::MapInfoPersistencePath(8);
    MakeUnreadable(next);
    Start(SinglePair, 7);
    ClearWithTimeLeft(0.5f);
    GamePopStatus* popup = EndPopup("WinPopup");
    ASSERT_NE(popup, nullptr);
    Platform::LogCapture log(Platform::LogLevel::Error);
    popup->NextLevel();
    StepSeconds(1.0);
    EXPECT_EQ(game().gameLevels, 7);
    EXPECT_NE(EndPopup("WinPopup"), nullptr) << "the player stays where they were";
    // The preference must not move on to 8, or the next load of the play screen would ask for the
    // level that cannot be opened.
    EXPECT_EQ(Platform::Preferences::GetInt(PreferenceKeys::CurrentGameLevel.name), 7);
    EXPECT_THAT(ToastTexts(), ::testing::Contains(PlayerNotices::Text("levelUnreadable", "8")));
    EXPECT_THAT(log.Lines(), ::testing::Contains(::testing::HasSubstr("level 8 cannot be opened")));
    // Writing a new record in place of the old one would have left an ordinary file here instead
    // of the link.
    EXPECT_TRUE(std::filesystem::is_symlink(next)) << "left as it is";
}

TEST_F(LevelEndTest, APlayScreenOnALevelThatCannotBeOpenedShowsNoBoardAndGoesBackToTheMap) {
    PlayerNotices::Install();
    MakeUnreadable(GameDataManager::MapInfoPersistencePath(5));
    Platform::Preferences::SetInt(PreferenceKeys::CurrentGameLevel.name, 5);
    Platform::LogCapture log(Platform::LogLevel::Error);
    // The scene is loaded directly because Start would first try to store a record for level 5,
    // and would then wait for a level that never opens.
    Platform::SceneManager::LoadScene("GameScene");
    Step();
    // This reference is good only while the play screen is loaded, so it is not used after the
    // wait for LevelScene.
    GameSceneManager& scene = game();
    EXPECT_FALSE(scene.levelOpened());
    EXPECT_EQ(scene.session.board().FilledCount(), 0);
    EXPECT_THAT(log.Lines(), ::testing::Contains(::testing::HasSubstr("level 5 cannot be opened")));
    ASSERT_TRUE(StepUntil(
        [] { return Platform::SceneManager::activeScene().name() == "LevelScene"; }, 3.0));
    Step(2);
    EXPECT_THAT(ToastTexts(), ::testing::Contains(PlayerNotices::Text("levelUnreadable", "5")));
    EXPECT_EQ(Platform::GameObject::Find("LosePopup"), nullptr) << "no instant loss";
}

}  // namespace
}  // namespace TesselGame::Testing
