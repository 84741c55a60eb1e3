/*
 * Checks the level map by what its loaded objects show: open and locked buttons, stars, pictures,
 * places, scroll position and one-time notices. A typical test writes level records or preferences
 * first, calls Open to load the scene and run two frames, and then reads the buttons through the
 * fixture's lookups. Records on disk and the preference store carry over from one Open to the next
 * within a test, so a second Open plays the part of a return to the map.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "Games/Tessel/Scripts/LevelSelect/LevelMapTable.h"
#include "Games/Tessel/Scripts/LevelSelect/LevelSceneFixture.h"
#include "Games/Tessel/Scripts/LevelSelect/LevelSceneObj.h"
#include "Games/Tessel/Scripts/Scene/PlayerNotices.h"
#include "Games/Tessel/Scripts/Scene/SceneTransitionManager.h"
#include "Platform/Store/Preferences.h"
#include "Platform/Store/StoreWriteLock.h"
#include "SSTools/ToastProbe.h"

namespace TesselGame::Testing {
namespace {

using Strings = std::vector<std::string>;
// The stars of a level without a win, left to right as Stars returns them.
const Strings Grey = {"MirelStar-Gray", "MirelStar-Gray", "MirelStar-Gray"};

TEST_F(LevelSceneTest, FirstStartOpensOnlyLevelOneWithGreyStarsAndLocksTheRestWithTheirHeads) {
    Open();
    EXPECT_TRUE(IsOpen(1));
    EXPECT_EQ(Stars(1), Grey);
    EXPECT_EQ(LevelButton(1).levelTextLabel->text, "1");
    EXPECT_EQ(SpriteOf(LevelButton(1).circleBtnObj->gameObject()),
              "Images/Buttons/Circle/MirelCircleButton-Yellow");
    // With no record stored, levels 2 to 90 have neither stars of their own nor a won level before
    // them.
    for (int level = 2; level <= 90; ++level) {
        EXPECT_FALSE(IsOpen(level)) << level;
        EXPECT_FALSE(LevelButton(level).starObj->activeSelf()) << level;
        EXPECT_EQ(LevelButton(level).levelTextLabel->text, "") << level;
    }
    // Levels 2 and 11 are slot 2 of the first segment and slot 1 of the second, so the heads are
    // checked on both sides of a segment border.
    EXPECT_EQ(SpriteOf(*LevelButton(2).animalIconObj, "Icon"),
              "Images/Icons/Icons/AnimalsHead/MirelFrog");
    EXPECT_EQ(SpriteOf(*LevelButton(11).animalIconObj, "Icon"),
              "Images/Icons/Icons/AnimalsHead/MirelShiba");
    EXPECT_EQ(SpriteOf(LevelButton(2).whiteBorderObj->gameObject()),
              "Images/Buttons/Circle/MirelBorder");
    EXPECT_TRUE(OnScreen(Button(1))) << "the map opens where the player can play";
}

// The open levels for sets of stored records (level -> stars).
struct UnlockCase {
    const char* what;
    // A level missing here has no record at all, which is a different input from a level listed
    // with 0 stars.
    std::map<int, int> records;
    std::set<int> open;
};

class LevelMapUnlocks : public LevelSceneTest, public testing::WithParamInterface<UnlockCase> {};

// The open levels are gathered as a set and compared whole, so a level open by mistake fails the
// case just as a missing one does.
TEST_P(LevelMapUnlocks, ALevelOpensWithStarsOfItsOwnOrOfTheLevelBefore) {
    for (const auto& [level, stars] : GetParam().records) {
        StoreRecord(level, stars);
    }
    Open();
    std::set<int> open;
    for (int level = 1; level <= 90; ++level) {
        if (IsOpen(level)) {
            open.insert(level);
        }
    }
    EXPECT_EQ(open, GetParam().open);
}

// Records of an unbroken run of wins from level 1 to the given one. The stars go 2, 3, 1 for
// levels 1, 2, 3 and so on, and are never 0, since a record with 0 stars does not count as a win.
std::map<int, int> WonUpTo(int last) {
    std::map<int, int> records;
    for (int level = 1; level <= last; ++level) {
        records[level] = 1 + level % 3;
    }
    return records;
}

// With stars on 1 and 5, those two open by their own stars and 2 and 6 by the level before, while
// 3 and 4 stay locked. Ten wins open level 11 in the next segment; ninety wins open nothing
// further, as the map ends at 90.
INSTANTIATE_TEST_SUITE_P(
    Records, LevelMapUnlocks,
    testing::Values(UnlockCase{"level 1 won", {{1, 2}}, {1, 2}},
                    UnlockCase{"across the border of two segments",
                               WonUpTo(10),
                               {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
                    UnlockCase{"a record without stars is no win", {{1, 3}, {2, 0}}, {1, 2}},
                    UnlockCase{"level 1 opened but never won", {{1, 0}}, {1}},
                    UnlockCase{"a won level after an unwon one", {{1, 3}, {5, 2}}, {1, 2, 5, 6}},
                    UnlockCase{"the last level", WonUpTo(90),
                               [] {
                                   std::set<int> all;
                                   for (int level = 1; level <= 90; ++level) {
                                       all.insert(level);
                                   }
                                   return all;
                               }()}),
    [](const testing::TestParamInfo<UnlockCase>& info) {
        // GoogleTest accepts letters, digits and underscores in a parameter name, so "level 1 won"
        // becomes "level_1_won". Two descriptions must not end up as the same name.
        std::string name = info.param.what;
        for (char& c : name) {
            // std::isalnum is undefined for negative values, which a plain char can hold, hence
            // the cast.
            c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
        return name;
    });

// A damaged record goes aside; the map says so once, and then shows the level as never played.
TEST_F(LevelSceneTest, ARecordKeptAsideIsToldOnTheMapOnce) {
    PlayerNotices::Install();
    StoreRecord(1, 2);
    // The JSON breaks off inside a block, so it cannot be parsed as a record.
    writable.Write("mapinfo2.txt", "{\"m_blockBaseInfoList\": [[{\"blockType\": 1");
    Open();
    Step(2);
    EXPECT_EQ(ToastTexts(), Strings{PlayerNotices::Text("recordSetAside", "2")});
    EXPECT_EQ(Stars(2), Grey);
    EXPECT_TRUE(IsOpen(2)) << "level 1 was won";

    // The wait gives the first toast time to go, so an empty list after reopening means that
    // nothing was told again.
    StepSeconds(4.0);
    Open();
    Step(2);
    EXPECT_EQ(ToastTexts(), Strings{}) << "told once";
}

TEST_F(LevelSceneTest, SettingsTheStoreRefusesAreKeptAndToldOnce) {
    PlayerNotices::Install();
    const std::string path = writable / "preferences.sqlite";
    Platform::Preferences::Open(path, 20);
    Open();
    {
        // The lock is held to the end of this block, so both settings are refused while it lasts,
        // and one toast has to cover the two.
        const Platform::Testing::StoreWriteLock otherProgram(path);
        Platform::Preferences::SetInt(PreferenceKeys::BgmOn.name, 0);
        Platform::Preferences::SetInt(PreferenceKeys::ActionMusicOn.name, 0);
        Step(2);
        EXPECT_EQ(ToastTexts(), Strings{PlayerNotices::Text("settingsNotSaved", "")});
        // The fallback is 1, so a 0 can only be the new value, still in force although the store
        // did not take it.
        EXPECT_EQ(Platform::Preferences::GetInt(PreferenceKeys::BgmOn.name, 1), 0);
        StepSeconds(4.0);
        EXPECT_EQ(ToastTexts(), Strings{}) << "told once";
    }
    // Once the lock is gone, writing a different setting must also bring the refused ones into the
    // store.
    Platform::Preferences::SetInt(PreferenceKeys::UseBomb.name, 1);
    EXPECT_TRUE(Platform::Preferences::AllStored());
    // Opening the file again makes the next read depend on what was really written.
    Platform::Preferences::Open(path);
    EXPECT_EQ(Platform::Preferences::GetInt(PreferenceKeys::BgmOn.name, 1), 0) << "kept for good";
}

TEST_F(LevelSceneTest, ADamagedStoreStartsFreshAndTheResetIsToldOnce) {
    PlayerNotices::Install();
    const std::string path = writable / "preferences.sqlite";
    // The store is closed before its file is removed. SQLite cannot open a folder as a database,
    // so putting one in the file's place makes the next Open fail to read the old settings.
    Platform::Preferences::Close();
    std::filesystem::remove(path);
    std::filesystem::create_directory(path);
    Platform::Preferences::Open(path);
    Open();
    Step(2);
    EXPECT_EQ(ToastTexts(), Strings{PlayerNotices::Text("settingsReset", "")});
    StepSeconds(4.0);
    // Opening the same path a second time must not count as another reset.
    Platform::Preferences::Open(path);
    Open();
    Step(2);
    EXPECT_EQ(ToastTexts(), Strings{}) << "told once";
}

TEST_F(LevelSceneTest, StarsShowTheRecordAndTheNextLevelOpensGrey) {
    StoreRecord(1, 2);
    StoreRecord(4, 3);
    Open();
    EXPECT_EQ(Stars(1), (Strings{"MirelStar-Yellow", "MirelStar-Yellow", "MirelStar-Gray"}));
    EXPECT_EQ(Stars(2), Grey);
    EXPECT_EQ(SpriteOf(LevelButton(2).circleBtnObj->gameObject()),
              "Images/Buttons/Circle/MirelCircleButton-Violet");
    EXPECT_EQ(SpriteOf(LevelButton(2).whiteBorderObj->gameObject()),
              "Images/Buttons/Circle/MirelCircle");
    // Stars on level 4 do not reach back: level 3 has none of its own, and level 2 before it is
    // open but not won.
    EXPECT_FALSE(IsOpen(3));
    EXPECT_EQ(Stars(4), (Strings{"MirelStar-Yellow", "MirelStar-Yellow", "MirelStar-Yellow"}));
    EXPECT_EQ(LevelButton(4).levelTextLabel->text, "4");
}

// Level 23 is segment 3, slot 3, as (3 - 1) * 10 + 3 = 23. It is looked at twice, locked for its
// animal head and then open, after a win on level 22, for its colour.
TEST_F(LevelSceneTest, LevelTwentyThreeSitsInTheThirdSegmentWithItsSlotsHeadAndColour) {
    Open();
    Platform::GameObject& locked = Button(23);
    EXPECT_EQ(locked.transform().parent(),
              Platform::GameObject::Find("Map3")->transform().Find("LevelBtns"));
    EXPECT_EQ(locked.transform().localPosition, (Platform::Vector3{0.0f, -468.0f, 0.0f}));
    EXPECT_EQ(locked.transform().localScale, (Platform::Vector3{1.0f, 1.0f, 1.0f}));
    EXPECT_EQ(SpriteOf(*LevelButton(23).animalIconObj, "Icon"),
              "Images/Icons/Icons/AnimalsHead/MirelDevil");

    StoreRecord(22, 1);
    Open();
    EXPECT_TRUE(IsOpen(23));
    EXPECT_EQ(SpriteOf(LevelButton(23).circleBtnObj->gameObject()),
              "Images/Buttons/Circle/MirelCircleButton-Teal");
}

TEST_F(LevelSceneTest, EveryButtonSitsAtItsTablePositionAndTheSegmentsStackWithoutGaps) {
    Open();
    for (int segment = 1; segment <= LevelMapTable::SegmentCount; ++segment) {
        for (int slot = 1; slot <= LevelMapTable::SlotsPerSegment; ++slot) {
            // Segments and slots count from 1 but the tables from 0, so level 23 is read from
            // Positions[2][2].
            const auto& p = LevelMapTable::Positions[segment - 1][slot - 1];
            const int level = (segment - 1) * 10 + slot;
            EXPECT_EQ(Button(level).transform().localPosition,
                      (Platform::Vector3{float(p.x), float(p.y), 0.0f}))
                << level;
        }
    }
    // The cooked segment pictures are drawn for these frames: the layout must match them.
    float bottom = 0.0f;
    // The running sum of the heights is where the next segment must begin, so a gap or an overlap
    // shows up as a wrong y. After the last segment the sum is the height the scroll content must
    // have.
    for (int segment = 1; segment <= LevelMapTable::SegmentCount; ++segment) {
        const LevelMapTable::SegmentFrame& frame = LevelMapTable::Segments[segment - 1];
        auto& map = Platform::RectTransform::Of(
            *Platform::GameObject::Find("Map" + std::to_string(segment)));
        EXPECT_EQ(map.rect().height, float(frame.height)) << segment;
        EXPECT_EQ(map.rect().width, float(LevelMapTable::SegmentWidth)) << segment;
        EXPECT_EQ(map.anchoredPosition().y, bottom) << segment;
        auto& buttons =
            Platform::RectTransform::Of(map.transform().Find("LevelBtns")->gameObject());
        EXPECT_EQ(buttons.anchoredPosition().y, float(frame.buttonsOffsetY)) << segment;
        bottom += float(frame.height);
    }
    EXPECT_EQ(Platform::RectTransform::Of(*Platform::GameObject::Find("Content")).rect().height,
              bottom);
}

// Wins up to 44 leave 45 as the highest open level, itself without a record. Levels 1 and 90 must
// be out of view, which rules out a map that simply opens at either end.
TEST_F(LevelSceneTest, TheMapOpensScrolledToTheHighestOpenLevel) {
    for (const auto& [level, stars] : WonUpTo(44)) {
        StoreRecord(level, stars);
    }
    Open();
    EXPECT_TRUE(OnScreen(Button(45)));
    EXPECT_FALSE(OnScreen(Button(1)));
    EXPECT_FALSE(OnScreen(Button(90)));
}

TEST_F(LevelSceneTest, TheAudioButtonsShowTheStoredSwitches) {
    // The two switches get opposite values, so buttons that read each other's setting would be
    // noticed.
    Platform::Preferences::SetInt(PreferenceKeys::ActionMusicOn.name, 1);
    Platform::Preferences::SetInt(PreferenceKeys::BgmOn.name, 0);
    Open();
    const auto face = [](const char* button) {
        return SpriteOf(*Platform::GameObject::Find(button), "toggleBtn");
    };
    EXPECT_EQ(face("AcctionAudio"), "Images/UI/Icons/Sound");
    EXPECT_EQ(face("BgmAudio"), "Images/UI/Icons/MusicOff");

    // Both switches are flipped while the map stays loaded; the handler has to bring the faces up
    // to date without another Open.
    Platform::Preferences::SetInt(PreferenceKeys::ActionMusicOn.name, 0);
    Platform::Preferences::SetInt(PreferenceKeys::BgmOn.name, 1);
    // As a control bound to it in a layout calls it.
    auto* map = Platform::GameObject::Find("LevelSceneObj")->GetComponent<LevelSceneObj>();
    (*map->FindMessageHandler("PopUpViewRemove"))("");
    EXPECT_EQ(face("AcctionAudio"), "Images/UI/Icons/SoundOff");
    EXPECT_EQ(face("BgmAudio"), "Images/UI/Icons/Music");
}

// The button's target scene is read from its component; no tap is made and no scene is changed.
TEST_F(LevelSceneTest, TheBackButtonLeadsHome) {
    Open();
    auto* back = Platform::GameObject::Find("BackButton");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetComponent<SceneTransitionManager>()->scene, "HomeScene");
}

}  // namespace
}  // namespace TesselGame::Testing
