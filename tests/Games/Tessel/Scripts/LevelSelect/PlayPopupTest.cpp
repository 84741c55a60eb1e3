/*
 * Taps levels on the loaded map and checks what follows: the start popup with its goals and stars,
 * the locked popup, or a toast that says why the level cannot open. OpenPopupOf scrolls to the
 * button, taps it and waits for the popup, and the other helpers then read or close what is there.
 * Records and the current level in the preferences are checked alongside, because a tap may deal a
 * board and store it, and must leave no trace on a locked level.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>

#include "Games/Tessel/Scripts/Board/TesselExtensions.h"
#include "Games/Tessel/Scripts/Level/LevelDataError.h"
#include "Games/Tessel/Scripts/LevelSelect/LevelSceneFixture.h"
#include "Games/Tessel/Scripts/LevelSelect/PlayPopupObject.h"
#include "Games/Tessel/Scripts/Popup/PopupObject.h"
#include "Games/Tessel/Scripts/Scene/PlayerNotices.h"
#include "Games/Tessel/Scripts/Scene/RunningView.h"
#include "Platform/Assets/FileError.h"
#include "Platform/Assets/SmallDisk.h"
#include "Platform/Assets/WritableFolder.h"
#include "Platform/Core/Scene.h"
#include "Platform/Core/SceneManager.h"
#include "SSTools/ToastProbe.h"

namespace TesselGame::Testing {
namespace {

// The goals a start popup shows: the animal of each shown goal and its count text.
using Goals = std::vector<std::pair<std::string, std::string>>;

class PlayPopupTest : public LevelSceneTest {
protected:
    // Throws when the popup is missing, which GoogleTest reports as a failure of the running test.
    // ASSERT macros cannot be used here, as they need a function that returns void.
    static PlayPopupObject& StartPopup() {
        Platform::GameObject* popup = Popup("PlayPopup");
        if (popup == nullptr) {
            throw std::logic_error("no start popup");
        }
        return *popup->GetComponent<PlayPopupObject>();
    }
    // Reads the goals in the order of GoalPaths and leaves out the inactive ones, so a board with
    // two kinds gives two entries. The start popup must be open.
    static Goals ShownGoals() {
        Goals goals;
        Platform::GameObject& popup = StartPopup().gameObject();
        for (const char* path : PlayPopupObject::GoalPaths) {
            Platform::Transform* goal = popup.transform().Find(path);
            if (!goal->gameObject().activeSelf()) {
                continue;
            }
            const std::string sprite = SpriteOf(goal->gameObject(), "Item");
            const auto* count =
                goal->Find("Text - Amount")->gameObject().GetComponent<Platform::Text>();
            goals.emplace_back(sprite, count->text);
        }
        return goals;
    }
    static std::string Animal(const std::string& kind) {
        return "Images/Icons/Game/Animals/" + kind + "/MirelEyesOpen";
    }
    // A tap on the level's button, then long enough for the popup to grow into view.
    void OpenPopupOf(int level) {
        TapLevel(level);
        StepSeconds(0.5);
    }
    // A failed ASSERT in here leaves only this helper, and the calling test runs on. The wait lets
    // the popup finish closing, and Popup already ignores one that is marked for destruction.
    void CloseStartPopup() {
        Press("Close");
        StepSeconds(0.6);
        ASSERT_EQ(Popup("PlayPopup"), nullptr);
    }
};

TEST_F(PlayPopupTest, ALockedLevelShowsTheLockedPopupAndReadsAndWritesNothing) {
    // The current level is stored as 1 beforehand, so a tap that wrongly chose level 2 would
    // change it.
    Platform::Preferences::SetInt(PreferenceKeys::CurrentGameLevel.name, 1);
    Open();
    OpenPopupOf(2);
    Platform::GameObject* locked = Popup("LockedPopup");
    ASSERT_NE(locked, nullptr);
    EXPECT_EQ(Popup("PlayPopup"), nullptr);
    EXPECT_FALSE(std::filesystem::exists(GameDataManager::MapInfoPersistencePath(2)));
    EXPECT_EQ(CurrentLevel(), 1);
    const auto* message =
        locked->transform().Find("Message")->gameObject().GetComponent<Platform::Text>();
    EXPECT_EQ(message->text, "先通过第1关，就能解锁第2关啦！") << "it names the level to win";

    Press("OkButton");
    StepSeconds(0.6);
    EXPECT_EQ(Popup("LockedPopup"), nullptr);
    EXPECT_FALSE(std::filesystem::exists(GameDataManager::MapInfoPersistencePath(2)));
}

// A record that fails at every read, as a failing disk would: the level opens no popup, and the
// player, told why, stays on the map.
TEST_F(PlayPopupTest, ALevelThatCannotBeOpenedShowsNoPopupAndSaysWhy) {
    const std::string record = GameDataManager::MapInfoPersistencePath(1);
    // The link makes the record exist and open normally, but reading /proc/self/mem from its start
    // fails, as nothing is mapped at address 0. File permissions would not do this for a test run
    // as root.
    std::filesystem::create_symlink("/proc/self/mem", record);
    Open();
    // Capturing starts after the map has loaded, so the lines come from the tap on the level.
    Platform::LogCapture log(Platform::LogLevel::Error);
    OpenPopupOf(1);
    EXPECT_EQ(Popup("PlayPopup"), nullptr);
    EXPECT_THAT(ToastTexts(), ::testing::Contains(PlayerNotices::Text("levelUnreadable", "1")));
    EXPECT_THAT(log.Lines(), ::testing::Contains(::testing::HasSubstr("level 1 cannot be opened")));
    EXPECT_EQ(Platform::SceneManager::activeScene().name(), "LevelScene");
    // A freshly dealt board put in the record's place would have replaced the link.
    EXPECT_TRUE(std::filesystem::is_symlink(record)) << "not dealt over";
}

TEST_F(PlayPopupTest, TheFirstOpenDealsTheLevelAndASecondOpenShowsTheSameGoals) {
    Open();
    // No record may exist before the tap, or the test would show a stored board and not a new
    // deal.
    ASSERT_FALSE(GameDataManager::BaseMapInfoByLevels(1, RunningView()));
    OpenPopupOf(1);
    const std::optional<MapInfo> record = GameDataManager::BaseMapInfoByLevels(1, RunningView());
    ASSERT_TRUE(record) << "the level is dealt before its popup shows";
    EXPECT_EQ(record->starObtained, 0);
    const Goals first = ShownGoals();
    ASSERT_EQ(first.size(), 4u);
    std::vector<KindCountEntry> expected =
        TesselExtensions::AnimationNameInvertedOrder(record->m_blockBaseInfoList);
    // The loop runs over the four goals shown, so further kinds on the board are not compared.
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i], (std::pair{Animal(expected[i].name), expected[i].count})) << i;
    }
    auto* title = StartPopup().gameObject().transform().Find(PlayPopupObject::TitlePath);
    EXPECT_EQ(title->gameObject().GetComponent<Platform::Text>()->text, "第1关");
    EXPECT_EQ(StartPopup().playText->text, "开始游戏");
    EXPECT_EQ(CurrentLevel(), 1);

    CloseStartPopup();
    EXPECT_EQ(CurrentLevel(), 1) << "closing without playing keeps the chosen level";
    OpenPopupOf(1);
    // Equal goals mean the second tap showed the stored board again and did not deal a new one.
    EXPECT_EQ(ShownGoals(), first);
}

// Level 6 has a different star count, so a popup that read the neighbouring record would light one
// star and not two.
TEST_F(PlayPopupTest, TheStarsOfTheLastWinShineInTheTemplatesColours) {
    StoreRecord(7, 2);
    StoreRecord(6, 1);
    Open();
    OpenPopupOf(7);
    PlayPopupObject& popup = StartPopup();
    EXPECT_EQ(popup.leftStarImage->color, popup.enabledColor);
    EXPECT_EQ(popup.middleStarImage->color, popup.enabledColor);
    EXPECT_EQ(popup.rightStarImage->color, popup.disabledColor);
    // If the two colours were equal, the three checks above could not tell a lit star from a dark
    // one.
    EXPECT_FALSE(popup.enabledColor == popup.disabledColor);
    EXPECT_EQ(CurrentLevel(), 7);
}

struct SmallBoardCase {
    const char* what;
    // Rows in the fixture's notation of animal names, with a dot for an empty cell.
    std::vector<std::string> rows;
    std::vector<std::pair<const char*, const char*>> goals;
};

class PlayPopupGoals : public PlayPopupTest, public testing::WithParamInterface<SmallBoardCase> {};

TEST_P(PlayPopupGoals, TheGoalsAreTheMostFrequentKindsInTheirOrderOnTheBoard) {
    // Level 1 is open even with 0 stars, so the stored board can be tapped without winning
    // anything first.
    StoreRecord(1, 0, GetParam().rows);
    Open();
    OpenPopupOf(1);
    Goals expected;
    for (const auto& [kind, count] : GetParam().goals) {
        expected.emplace_back(Animal(kind), count);
    }
    EXPECT_EQ(ShownGoals(), expected);
}

// In MostFirst, Pig has 1 + 3 = 4 tiles and comes first. Bee, Cow, Fox and Owl have 2 each and
// follow in order of first appearance, so Owl, the fifth kind, gets no goal.
INSTANTIATE_TEST_SUITE_P(
    Boards, PlayPopupGoals,
    testing::Values(SmallBoardCase{"EightCells",
                                   LevelSceneTest::EightCells,
                                   {{"Fox", "2"}, {"Owl", "2"}, {"Panda", "2"}, {"Deer", "2"}}},
                    SmallBoardCase{"MostFirst",
                                   {"Bee Cow Cow Pig", "Pig Pig Pig Bee", "Fox Fox Owl Owl"},
                                   {{"Pig", "4"}, {"Bee", "2"}, {"Cow", "2"}, {"Fox", "2"}}},
                    SmallBoardCase{"TwoKindsHideTheOtherGoals",
                                   {"Fox Owl", "Owl Fox"},
                                   {{"Fox", "2"}, {"Owl", "2"}}}),
    [](const testing::TestParamInfo<SmallBoardCase>& info) {
        // The description is used unchanged as the test name, so it may hold no spaces or
        // punctuation.
        return std::string(info.param.what);
    });

TEST_F(PlayPopupTest, ThePlayControlStartsTheChosenLevel) {
    StoreRecord(3, 0, LevelSceneTest::EightCells);
    // The star on level 2 is what opens level 3, whose own record has none.
    StoreRecord(2, 1);
    Open();
    OpenPopupOf(3);
    Press("PlayButton");
    StepSeconds(1.5);
    EXPECT_EQ(Platform::SceneManager::activeScene().name(), "GameScene");
    EXPECT_EQ(CurrentLevel(), 3);
}

TEST_F(PlayPopupTest, ADragOverAButtonScrollsTheMapAndNeverOpensTheLevel) {
    Open();
    Platform::ScrollRect& scroll = Scroll();
    const float before = scroll.verticalNormalizedPosition();
    const Platform::Vector2 from = ScreenCentre(Button(1));
    Platform::Input::FeedPointerDown(from);
    Step();
    // Ten moves of 30, one per frame, bring the pointer 300 below the button, and it is released
    // there. The frames after that give a wrongly opened popup time to appear.
    for (int i = 1; i <= 10; ++i) {
        Platform::Input::FeedPointerMove(from + Platform::Vector2{0.0f, -30.0f * i});
        Step();
    }
    Platform::Input::FeedPointerUp(from + Platform::Vector2{0.0f, -300.0f});
    Step(60);
    EXPECT_EQ(Popup("PlayPopup"), nullptr);
    EXPECT_EQ(Popup("LockedPopup"), nullptr);
    EXPECT_FALSE(GameDataManager::BaseMapInfoByLevels(1, RunningView()));
    EXPECT_NE(scroll.verticalNormalizedPosition(), before);
}

// A player can act on a full disk or a folder that refuses writes, but not on damage: the toast
// says which it is.
TEST_F(PlayPopupTest, ALevelThatCannotBeOpenedSaysWhatStoppedIt) {
    // Functions that throw let one table hold errors of different types. Each is caught as
    // std::exception, so LevelUnavailableText must work out the cause from the error itself:
    // ENOSPC is a full disk, EROFS a read-only file system and EIO a failed read.
    const struct {
        std::function<void()> fail;
        const char* key;
    } cases[] = {
        {[] { throw Platform::FileError::FromErrno("cannot write mapinfo2.txt", ENOSPC); },
         "levelDiskFull"},
        {[] { throw Platform::FileError::FromErrno("cannot write mapinfo2.txt", EROFS); },
         "levelReadOnly"},
        {[] { throw Platform::FileError::FromErrno("cannot read mapinfo2.txt", EIO); },
         "levelUnreadable"},
        {[] { throw LevelDataError("level map LinkMap/iPhone/map_2.csv is empty"); },
         "levelUnavailable"},
    };
    for (const auto& c : cases) {
        try {
            c.fail();
        } catch (const std::exception& error) {
            const std::string text = PlayerNotices::LevelUnavailableText(2, error);
            EXPECT_EQ(text, PlayerNotices::Text(c.key, "2"));
            // If a missing text came back as its key, both sides of the check above would be equal
            // and hide the gap.
            EXPECT_NE(text, c.key) << "the language file has the text";
        }
    }
}

TEST_F(PlayPopupTest, ALevelThatCannotBeDealtOnAFullDiskSaysTheDiskIsFull) {
    const Platform::Testing::SmallDisk disk(256);
    if (!disk.Mounted()) {
        GTEST_SKIP() << "a small disk needs root to be mounted";
    }
    Platform::WritableFolder::SetPath(disk.Path());
    Platform::Preferences::Open(disk.Path() + "/preferences.sqlite");
    // The map loads while the disk still has room; it is filled afterwards, so the write that
    // fails is the one for the tapped level.
    Open();
    disk.Fill();
    OpenPopupOf(1);
    EXPECT_EQ(Popup("PlayPopup"), nullptr);
    EXPECT_THAT(ToastTexts(), ::testing::Contains(PlayerNotices::Text("levelDiskFull", "1")));
    // The store and the writable folder go back to the fixture's own folder before the small disk
    // is destroyed at the end of the test. The checks above are EXPECTs, so a failed one does not
    // skip this.
    Platform::Preferences::Open(writable / "preferences.sqlite");
    Platform::WritableFolder::SetPath(writable.Path());
}

}  // namespace
}  // namespace TesselGame::Testing
