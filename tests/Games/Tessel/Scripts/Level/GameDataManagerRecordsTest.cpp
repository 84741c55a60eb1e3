/*
 * Checks the life of a level record on disk: PreloadGameMap deals a board from a packaged mask and
 * stores it, BaseMapInfoByLevels reads it back, and UpdateMapInfo stores a new result over it. On
 * reading, a usable record is returned, a record with wrong contents is mended and stored again
 * where possible, and something that cannot be read as a record is moved aside so that the next
 * preload can deal afresh. The tests use real files in temporary folders, and a hand-written
 * "mapinfoN.txt" stands for a record from an earlier run. Problems in a packaged mask surface as
 * LevelDataError.
 */
#include "Games/Tessel/Scripts/Level/GameDataManager.h"

#include "Games/Tessel/Scripts/Level/GameFolders.h"
#include "Games/Tessel/Scripts/Level/LevelDataError.h"
#include "Games/Tessel/Scripts/Level/LevelMask.h"
#include "Games/Tessel/Scripts/Level/MapInfoRecord.h"
#include "Games/Tessel/Scripts/Level/PlayableBoard.h"
#include "Platform/Base/Log.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <functional>

namespace TesselGame {
namespace {

using Platform::Testing::TemporaryFolder;

// The mask of a record's grid, '#' for filled.
std::vector<std::string> Draw(const MapInfo& info) {
    std::vector<std::string> rows;
    for (const auto& row : info.m_blockBaseInfoList) {
        std::string line;
        for (const auto& cell : row) {
            // Animals are left out on purpose: a test can foresee the shape of a deal, but not
            // which animal lands where.
            line += cell.blockType == BlockType_Fill ? '#' : '.';
        }
        rows.push_back(line);
    }
    return rows;
}

// Lists folders, pipes and links as well as plain files, since a thing set aside keeps its kind.
// The names are sorted because directory_iterator promises no order.
std::vector<std::string> FilesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The choice rests on width / height, and the rows around each limit show which side owns it: 1000
// / 2000 = 0.5 is still "iPhone" while 1001 / 2000 is "small_iPhone", and 700 / 1000 = 0.7 is
// still "small_iPhone" while 701 / 1000 is "iPad".
TEST(GameDataManager, TheScreenRatioPicksTheMapFolder) {
    struct Case {
        int width, height;
        const char* prefix;
    };
    const Case cases[] = {
        {1080, 2340, "LinkMap/iPhone/map_"},       {1080, 1920, "LinkMap/small_iPhone/map_"},
        {1536, 2048, "LinkMap/iPad/map_"},         {700, 1000, "LinkMap/small_iPhone/map_"},
        {701, 1000, "LinkMap/iPad/map_"},          {1000, 2000, "LinkMap/iPhone/map_"},
        {1001, 2000, "LinkMap/small_iPhone/map_"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GameDataManager::LevelMapPath(12, ViewMetrics{5.0f, c.width, c.height}),
                  c.prefix + std::string("12.csv"))
            << c.width << "x" << c.height;
    }
}

class LevelRecords : public testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so no record, map or preference carries over
    // from one test to the next.
    Testing::GameFolders folders_;
    // The default view reads the masks of the typical phone, "iPhone".
    const ViewMetrics phone_;
};

// Other tests write "mapinfoN.txt" into the writable folder by name and expect the game to find
// it, so they depend on this path.
TEST_F(LevelRecords, PathsLieInTheWritableFolder) {
    EXPECT_EQ(GameDataManager::MapInfoPersistencePath(12), folders_.writable / "mapinfo12.txt");
    EXPECT_EQ(GameDataManager::ScratchFilePath(), folders_.writable / "tempTxtData");
}

TEST_F(LevelRecords, ALevelIsDealtOnceAndKeepsItsDeal) {
    folders_.WriteMap("iPhone", 3, "1,1,0\n0,1,1\n");
    GameDataManager::PreloadGameMap(3, phone_);
    const auto first = GameDataManager::BaseMapInfoByLevels(3, phone_);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->gameLevels, 3);
    EXPECT_EQ(first->scoreObtained, 0);
    EXPECT_EQ(first->starObtained, 0);
    EXPECT_EQ(Draw(*first), (std::vector<std::string>{"##.", ".##"}));
    EXPECT_TRUE(first->m_blockBaseInfoList[0][0].animationName.has_value());

    // The new mask has three rows instead of two, so a second deal would show. Preloading must
    // leave the existing record alone, or a player would find a different board on coming back.
    folders_.WriteMap("iPhone", 3, "1,1\n1,1\n1,1\n");
    GameDataManager::PreloadGameMap(3, phone_);
    EXPECT_EQ(GameDataManager::BaseMapInfoByLevels(3, phone_), first);
}

TEST_F(LevelRecords, ALevelNeverOpenedHasNoRecordAndGetsNoFile) {
    EXPECT_EQ(GameDataManager::BaseMapInfoByLevels(40, phone_), std::nullopt);
    // The folder is not empty even so, because the fixture keeps its preferences store there; only
    // names of records count.
    for (const std::string& name : FilesIn(folders_.writable.Path())) {
        EXPECT_FALSE(name.starts_with("mapinfo")) << name;
    }
}

TEST_F(LevelRecords, EachWinReplacesScoreAndStarsAndKeepsTheGrid) {
    folders_.WriteMap("iPhone", 5, "1,1,1,1\n");
    GameDataManager::PreloadGameMap(5, phone_);
    const MapInfo dealt = *GameDataManager::BaseMapInfoByLevels(5, phone_);

    MapInfo win = dealt;
    win.scoreObtained = 800;
    win.starObtained = 3;
    GameDataManager::UpdateMapInfo(win);
    // The second win is worse than the first on purpose: the latest result is stored, not the best
    // one, so 800 points and 3 stars give way to 400 and 1.
    win.scoreObtained = 400;
    win.starObtained = 1;
    GameDataManager::UpdateMapInfo(win);

    const MapInfo stored = *GameDataManager::BaseMapInfoByLevels(5, phone_);
    EXPECT_EQ(stored.starObtained, 1);
    EXPECT_EQ(stored.scoreObtained, 400);
    EXPECT_EQ(stored.m_blockBaseInfoList, dealt.m_blockBaseInfoList);
}

// Whatever stands at a record's path that cannot be a record goes aside whole, the player is
// told (once), and the level is dealt afresh: never a hang, an endless read or a crash.
TEST_F(LevelRecords, WhatCannotBeARecordIsKeptAsideAndTheLevelDealtAfresh) {
    // Each row's make function puts one unusable thing at the record's path, and reason is the
    // part of the logged error that must tell it apart from the others.
    struct Case {
        const char* name;
        std::function<void(const std::string& path)> make;
        const char* reason;
    };
    const Case cases[] = {
        {"undecodable text",
         [this](const std::string&) {
             // The text stops after a comma, as a half-written file would.
             folders_.writable.Write("mapinfo4.txt", "{\"gameLevels\": 4, ");
         },
         "not valid JSON"},
        {"a folder", [](const std::string& path) { std::filesystem::create_directory(path); },
         "it is a folder"},
        {"a pipe", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); },
         "not a regular file"},
        {"a link to an endless device",
         [](const std::string& path) { std::filesystem::create_symlink("/dev/zero", path); },
         "not a regular file"},
        {"a link that leads to itself",
         [](const std::string& path) { std::filesystem::create_symlink(path, path); },
         "Too many levels of symbolic links"},
        {"a file far larger than any record",
         [this](const std::string&) {
             // One byte over the limit, so the size alone must rule it out.
             folders_.writable.Write("mapinfo4.txt", std::string(MapInfoRecord::MaxBytes + 1, ' '));
         },
         "larger than"},
    };
    folders_.WriteMap("iPhone", 4, "1,1\n");
    for (const Case& c : cases) {
        const std::string path = GameDataManager::MapInfoPersistencePath(4);
        // Does nothing when the path is free, and removes a link itself rather than what it leads
        // to.
        std::filesystem::remove(path);
        c.make(path);
        {
            // The capture ends with this block, so anything logged by the new deal further down is
            // not counted.
            Platform::LogCapture capture(Platform::LogLevel::Error);
            EXPECT_EQ(GameDataManager::BaseMapInfoByLevels(4, phone_), std::nullopt) << c.name;
            ASSERT_EQ(capture.Lines().size(), 1u) << c.name;
            EXPECT_TRUE(
                capture.Lines()[0].starts_with("level record " + path + " cannot be used ("))
                << capture.Lines()[0];
            EXPECT_NE(capture.Lines()[0].find(c.reason), std::string::npos) << capture.Lines()[0];
        }
        // Taking the list also empties it, which is why the second call gets nothing.
        EXPECT_EQ(GameDataManager::TakeSetAsideLevels(), std::vector<int>{4}) << c.name;
        EXPECT_EQ(GameDataManager::TakeSetAsideLevels(), std::vector<int>{}) << "told once";
        // The read only cleared the path; it is this preload that deals the level again.
        GameDataManager::PreloadGameMap(4, phone_);
        EXPECT_TRUE(GameDataManager::BaseMapInfoByLevels(4, phone_).has_value()) << c.name;
        std::filesystem::remove(path);
    }
    const auto files = FilesIn(folders_.writable.Path());
    // All six rows use level 4, so six entries here also mean that each got a name of its own and
    // none overwrote an earlier one.
    EXPECT_EQ(std::count_if(
                  files.begin(), files.end(),
                  [](const std::string& name) { return name.starts_with("mapinfo4.txt.bad-"); }),
              static_cast<long>(std::size(cases)))
        << "each is kept for a person to look at";
}

TEST_F(LevelRecords, ALinkToARecordIsFollowed) {
    folders_.WriteMap("iPhone", 3, "1,1\n");
    GameDataManager::PreloadGameMap(3, phone_);
    const MapInfo dealt = *GameDataManager::BaseMapInfoByLevels(3, phone_);
    const std::string path = GameDataManager::MapInfoPersistencePath(3);
    // The real file moves away and a link takes its place. Unlike the links in the test above,
    // this one leads to a regular file, and that is what decides.
    std::filesystem::rename(path, folders_.writable / "elsewhere.txt");
    std::filesystem::create_symlink(folders_.writable / "elsewhere.txt", path);
    EXPECT_EQ(GameDataManager::BaseMapInfoByLevels(3, phone_), dealt);
}

// A record is mended where the file itself says enough; the mend is stored, the old file is kept
// beside it, and no star or score is dropped.
TEST_F(LevelRecords, APlayableRecordIsMendedStoredAndWarnedAbout) {
    // Each row spoils one thing in a record that is otherwise in order. The stars member is the
    // count expected after the mend; rows that leave the stars alone take the default of 2, the
    // count written below. dealtAgain says whether the grid has to be replaced.
    struct Case {
        const char* name;
        std::function<void(MapInfo&)> spoil;
        const char* warning;
        bool dealtAgain;
        std::int32_t stars = 2;
    };
    const Case cases[] = {
        {"another level's number", [](MapInfo& r) { r.gameLevels = 61; }, "it held level 61",
         false},
        {"more stars than a win earns", [](MapInfo& r) { r.starObtained = 99; }, "it held 99 stars",
         false, 3},
        {"fewer stars than none", [](MapInfo& r) { r.starObtained = -1; }, "it held -1 stars",
         false, 0},
        {"an animal the game does not know",
         [](MapInfo& r) { r.m_blockBaseInfoList[0][0].animationName = "Unicorn"; },
         "cell 0,0 shows \"Unicorn\", which is no animal of the game", true},
        {"a filled cell without an animal",
         [](MapInfo& r) { r.m_blockBaseInfoList[1][1].animationName.reset(); },
         "cell 1,1 is filled but shows no animal", true},
        {"an animal without a partner",
         [](MapInfo& r) {
             // Four filled cells are an even number, yet three owls and one fox leave a tile of
             // each without a partner, so the count has to be even for each animal and not just
             // for the board.
             r.m_blockBaseInfoList[0][0].animationName = "Owl";
             r.m_blockBaseInfoList[0][1].animationName = "Owl";
             r.m_blockBaseInfoList[1][0].animationName = "Owl";
             r.m_blockBaseInfoList[1][1].animationName = "Fox";
         },
         "\"Owl\" lies on 3 cells", true},
    };
    // Rows that need a new deal read this mask, and its shape matches the record's.
    folders_.WriteMap("iPhone", 6, "1,1\n1,1\n");
    for (const Case& c : cases) {
        MapInfo stored;
        stored.gameLevels = 6;
        stored.scoreObtained = 1800;
        stored.starObtained = 2;
        stored.m_blockBaseInfoList = LevelMask::Parse("1,1\n1,1\n", "test");
        for (auto& row : stored.m_blockBaseInfoList) {
            for (auto& cell : row) {
                // Four cows form two pairs, so the board is playable until spoil changes it.
                cell.animationName = "Cow";
            }
        }
        c.spoil(stored);
        const std::string path = GameDataManager::MapInfoPersistencePath(6);
        const std::string oldText = MapInfoRecord::Encode(stored);
        folders_.writable.Write("mapinfo6.txt", oldText);

        Platform::LogCapture capture(Platform::LogLevel::Warning);
        const std::optional<MapInfo> read = GameDataManager::BaseMapInfoByLevels(6, phone_);
        ASSERT_TRUE(read.has_value()) << c.name;
        EXPECT_EQ(read->gameLevels, 6);
        EXPECT_EQ(read->scoreObtained, 1800) << c.name;
        EXPECT_EQ(read->starObtained, c.stars) << c.name;
        EXPECT_EQ(PlayableBoard::Problem(read->m_blockBaseInfoList), std::nullopt) << c.name;
        // A new deal cannot match the spoiled grid by chance: the grid read back has just been
        // found playable, and the spoiled one is not. In the other rows the grid must come through
        // untouched.
        EXPECT_EQ(read->m_blockBaseInfoList != stored.m_blockBaseInfoList, c.dealtAgain) << c.name;
        ASSERT_EQ(capture.Lines().size(), 1u) << c.name;
        EXPECT_TRUE(capture.Lines()[0].starts_with("level record " + path + " repaired ("))
            << capture.Lines()[0];
        EXPECT_NE(capture.Lines()[0].find(c.warning), std::string::npos) << capture.Lines()[0];

        // Stored as mended, so the next read is quiet; the old file is there to look at.
        EXPECT_EQ(GameDataManager::BaseMapInfoByLevels(6, phone_), read);
        // The capture is still running, so a count that stays at 1 shows that the second read
        // logged nothing.
        EXPECT_EQ(capture.Lines().size(), 1u) << c.name;
        const auto files = FilesIn(folders_.writable.Path());
        const auto aside = std::find_if(files.begin(), files.end(), [](const std::string& name) {
            return name.starts_with("mapinfo6.txt.bad-");
        });
        ASSERT_NE(aside, files.end()) << c.name;
        EXPECT_EQ(TemporaryFolder::ReadAll(folders_.writable / *aside), oldText);
        // Removed so that the search in the next row can find only that row's own file.
        std::filesystem::remove(folders_.writable / *aside);
        // A mended level is not reported to the player, as nothing was lost from play.
        EXPECT_EQ(GameDataManager::TakeSetAsideLevels(), std::vector<int>{}) << "nothing set aside";
    }
}

TEST_F(LevelRecords, ARecordThatCannotBeDealtAgainKeepsItsStarsButOpensNoLevel) {
    MapInfo stored;
    stored.gameLevels = 7;
    stored.starObtained = 3;
    stored.m_blockBaseInfoList = LevelMask::Parse("1,1\n", "test");
    // Only the first of two filled cells gets an animal. The error below names the other as "cell
    // 0,1": row first, then column, both counted from 0.
    stored.m_blockBaseInfoList[0][0].animationName = "Fox";
    folders_.writable.Write("mapinfo7.txt", MapInfoRecord::Encode(stored));
    // No level map file to deal from.
    Platform::LogCapture capture(Platform::LogLevel::Error);
    // Reading for display returns the record even though its board cannot be played;
    // PlayableMapInfo is the stricter call that refuses it. Throwing here would hide the three
    // stars.
    EXPECT_EQ(GameDataManager::BaseMapInfoByLevels(7, phone_), stored)
        << "the level map shows its stars";
    // Written out instead of using EXPECT_THROW because the text of the error is checked too.
    try {
        GameDataManager::PlayableMapInfo(7, phone_);
        ADD_FAILURE() << "level 7 opened";
    } catch (const LevelDataError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "level 7 cannot be played: cell 0,1 is filled but shows no animal");
    }
    EXPECT_EQ(
        MapInfoRecord::Decode(TemporaryFolder::ReadAll(folders_.writable / "mapinfo7.txt"), 7),
        stored)
        << "the file keeps what it holds";
    EXPECT_FALSE(capture.Lines().empty());
}

TEST_F(LevelRecords, ABadLevelMapFileIsAnErrorAndWritesNothing) {
    struct Case {
        int level;
        const char* mask;  // nullptr: no file at all
        const char* message;
    };
    const Case cases[] = {
        {7, nullptr, "level map LinkMap/iPhone/map_7.csv is missing from the packaged data"},
        {8, "", "level map LinkMap/iPhone/map_8.csv is empty"},
        {9, "1,1\n1,1,1\n",
         "level map LinkMap/iPhone/map_9.csv line 2: 3 fields, expected 2 as on line 1"},
        {10, "1,1,1\n",
         "level map LinkMap/iPhone/map_10.csv has 3 filled cells; tiles go in pairs, so a board "
         "needs an even number"},
        {11, "1,1\n1,2\n",
         "level map LinkMap/iPhone/map_11.csv line 2 field 2: \"2\" is neither 0 nor 1"},
        {12, "0,0\n", "level map LinkMap/iPhone/map_12.csv has no filled cell"},
    };
    for (const Case& c : cases) {
        // An empty mask still writes a file, which keeps "is empty" apart from "is missing".
        if (c.mask != nullptr) {
            folders_.WriteMap("iPhone", c.level, c.mask);
        }
        try {
            GameDataManager::PreloadGameMap(c.level, phone_);
            ADD_FAILURE() << "no error for level " << c.level;
        } catch (const LevelDataError& error) {
            EXPECT_EQ(std::string(error.what()), c.message);
        }
        // The mask has to be checked in full before anything is stored. A record left behind here
        // would be taken for a finished deal by the next preload.
        EXPECT_FALSE(std::filesystem::exists(GameDataManager::MapInfoPersistencePath(c.level)));
    }
}

TEST_F(LevelRecords, TheMapComesFromTheFolderOfTheScreenClass) {
    folders_.WriteMap("iPhone", 2, "1,1\n");
    folders_.WriteMap("small_iPhone", 2, "1,1,1,1\n");
    folders_.WriteMap("iPad", 2, "1,1,1,1,1,1\n");
    // 1080 / 1920 = 0.5625 lies between the limits 0.5 and 0.7, so this is a "small_iPhone". Each
    // folder's mask has a different width, so the drawn row tells which one was read.
    const ViewMetrics small{5.0f, 1080, 1920};
    GameDataManager::PreloadGameMap(2, small);
    EXPECT_EQ(Draw(*GameDataManager::BaseMapInfoByLevels(2, small)),
              std::vector<std::string>{"####"});

    // A board that cannot be played is dealt again from the same folder.
    MapInfo broken = *GameDataManager::BaseMapInfoByLevels(2, small);
    // An unknown animal forces a new deal on the next read, which must pick the folder by the view
    // it is given; the default view would lead to the two-cell mask.
    broken.m_blockBaseInfoList[0][0].animationName = "Unicorn";
    folders_.writable.Write("mapinfo2.txt", MapInfoRecord::Encode(broken));
    Platform::LogCapture capture(Platform::LogLevel::Warning);
    EXPECT_EQ(Draw(*GameDataManager::BaseMapInfoByLevels(2, small)),
              std::vector<std::string>{"####"});
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_NE(capture.Lines()[0].find("dealt again from LinkMap/small_iPhone/map_2.csv"),
              std::string::npos)
        << capture.Lines()[0];
}

// The same level read from a folder in place, and from an archive through the scratch file.
class LevelMapSource : public LevelRecords, public testing::WithParamInterface<bool> {};

TEST_P(LevelMapSource, ReadsTheMaskFromEitherKindOfPackage) {
    const bool archive = GetParam();
    // The mask starts with a UTF-8 byte order mark and ends its lines with CR LF; neither may
    // reach a field, or "0" would no longer read as 0. The literal is split after the mark because
    // a hex escape takes in all hex digits that follow, so "\xBF0" would be one escape.
    const std::string mask =
        "\xEF\xBB\xBF"
        "0,1,1,0\r\n1,1,1,1\r\n";
    folders_.WriteMap("iPhone", 1, mask);
    if (archive) {
        // Has to follow WriteMap, because the archive is made from what the packaged folder holds
        // at this moment.
        folders_.MountAsArchive();
    }
    GameDataManager::PreloadGameMap(1, phone_);
    EXPECT_EQ(Draw(*GameDataManager::BaseMapInfoByLevels(1, phone_)),
              (std::vector<std::string>{".##.", "####"}));
    const std::string scratch = GameDataManager::ScratchFilePath();
    // A folder is read in place and must leave no scratch file; an archive entry is first copied
    // out, byte for byte, with its mark and line ends.
    EXPECT_EQ(std::filesystem::exists(scratch), archive);
    if (archive) {
        EXPECT_EQ(TemporaryFolder::ReadAll(scratch), mask);
    }
}

INSTANTIATE_TEST_SUITE_P(FolderAndArchive, LevelMapSource, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Archive" : "Folder"; });

}  // namespace
}  // namespace TesselGame
