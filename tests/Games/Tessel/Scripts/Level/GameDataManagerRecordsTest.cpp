#include "Games/Tessel/Scripts/Level/GameDataManager.h"

#include "Games/Tessel/Scripts/Level/GameFolders.h"
#include "Games/Tessel/Scripts/Level/LevelDataError.h"
#include "Platform/Base/Log.h"
#include "Platform/Core/Screen.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace TesselGame {
namespace {

using Platform::Testing::TemporaryFolder;

// The mask of a record's grid, '#' for filled.
std::vector<std::string> Draw(const MapInfo& info) {
    std::vector<std::string> rows;
    for (const auto& row : info.m_blockBaseInfoList) {
        std::string line;
        for (const auto& cell : row) {
            line += cell.blockType == BlockType_Fill ? '#' : '.';
        }
        rows.push_back(line);
    }
    return rows;
}

std::vector<std::string> FilesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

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
        GameDataManager::SetViewSource([c] { return ViewMetrics{5.0f, c.width, c.height}; });
        EXPECT_EQ(GameDataManager::LevelMapPath(12), c.prefix + std::string("12.csv"))
            << c.width << "x" << c.height;
    }
    GameDataManager::SetViewSource({});
}

class LevelRecords : public testing::Test {
protected:
    Testing::GameFolders folders_;
};

TEST_F(LevelRecords, PathsLieInTheWritableFolder) {
    EXPECT_EQ(GameDataManager::MapInfoPersistencePath(12), folders_.writable / "mapinfo12.txt");
    EXPECT_EQ(GameDataManager::ScratchFilePath(), folders_.writable / "tempTxtData");
}

TEST_F(LevelRecords, ALevelIsDealtOnceAndKeepsItsDeal) {
    folders_.WriteMap("iPhone", 3, "1,1,0\n0,1,1\n");
    GameDataManager::PreloadGameMap(3);
    const auto first = GameDataManager::BaseMapInfoByLevels(3);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->gameLevels, 3);
    EXPECT_EQ(first->scoreObtained, 0);
    EXPECT_EQ(first->starObtained, 0);
    EXPECT_EQ(Draw(*first), (std::vector<std::string>{"##.", ".##"}));
    EXPECT_TRUE(first->m_blockBaseInfoList[0][0].animationName.has_value());

    folders_.WriteMap("iPhone", 3, "1,1\n1,1\n1,1\n");
    GameDataManager::PreloadGameMap(3);
    EXPECT_EQ(GameDataManager::BaseMapInfoByLevels(3), first);
}

TEST_F(LevelRecords, ALevelNeverOpenedHasNoRecordAndGetsNoFile) {
    EXPECT_EQ(GameDataManager::BaseMapInfoByLevels(40), std::nullopt);
    for (const std::string& name : FilesIn(folders_.writable.Path())) {
        EXPECT_FALSE(name.starts_with("mapinfo")) << name;
    }
}

TEST_F(LevelRecords, EachWinReplacesScoreAndStarsAndKeepsTheGrid) {
    folders_.WriteMap("iPhone", 5, "1,1,1,1\n");
    GameDataManager::PreloadGameMap(5);
    const MapInfo dealt = *GameDataManager::BaseMapInfoByLevels(5);

    MapInfo win = dealt;
    win.scoreObtained = 800;
    win.starObtained = 3;
    GameDataManager::UpdateMapInfo(win);
    win.scoreObtained = 400;
    win.starObtained = 1;
    GameDataManager::UpdateMapInfo(win);

    const MapInfo stored = *GameDataManager::BaseMapInfoByLevels(5);
    EXPECT_EQ(stored.starObtained, 1);
    EXPECT_EQ(stored.scoreObtained, 400);
    EXPECT_EQ(stored.m_blockBaseInfoList, dealt.m_blockBaseInfoList);
}

TEST_F(LevelRecords, AnUndecodableRecordIsKeptAsideAndTheLevelDealtAfresh) {
    folders_.WriteMap("iPhone", 4, "1,1\n");
    const std::string path = folders_.writable.Write("mapinfo4.txt", "{\"gameLevels\": 4, ");
    {
        Platform::LogCapture capture(Platform::LogLevel::Error);
        EXPECT_EQ(GameDataManager::BaseMapInfoByLevels(4), std::nullopt);
        ASSERT_EQ(capture.Lines().size(), 1u);
        const std::string line = capture.Lines()[0];
        EXPECT_TRUE(line.starts_with("level record " + path + " cannot be used (not valid JSON)"))
            << line;
    }
    EXPECT_FALSE(std::filesystem::exists(path));
    const auto files = FilesIn(folders_.writable.Path());
    const auto aside = std::find_if(files.begin(), files.end(), [](const std::string& name) {
        return name.starts_with("mapinfo4.txt.bad-");
    });
    ASSERT_NE(aside, files.end());
    EXPECT_EQ(TemporaryFolder::ReadAll(folders_.writable / *aside), "{\"gameLevels\": 4, ");

    GameDataManager::PreloadGameMap(4);
    ASSERT_TRUE(GameDataManager::BaseMapInfoByLevels(4).has_value());
}

TEST_F(LevelRecords, PreloadReplacesAnUndecodableRecordButNeverAnUnreadableOne) {
    folders_.WriteMap("iPhone", 6, "1,1\n");
    folders_.writable.Write("mapinfo6.txt", R"({"gameLevels": 7})");
    GameDataManager::PreloadGameMap(6);
    EXPECT_TRUE(GameDataManager::BaseMapInfoByLevels(6).has_value());

    // A folder where the record should be cannot be read, and may not be dealt over either.
    std::filesystem::create_directory(folders_.writable / "mapinfo8.txt");
    folders_.WriteMap("iPhone", 8, "1,1\n");
    Platform::LogCapture capture(Platform::LogLevel::Error);
    GameDataManager::PreloadGameMap(8);
    EXPECT_EQ(GameDataManager::BaseMapInfoByLevels(8), std::nullopt);
    EXPECT_TRUE(std::filesystem::is_directory(folders_.writable / "mapinfo8.txt"));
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
    };
    for (const Case& c : cases) {
        if (c.mask != nullptr) {
            folders_.WriteMap("iPhone", c.level, c.mask);
        }
        try {
            GameDataManager::PreloadGameMap(c.level);
            ADD_FAILURE() << "no error for level " << c.level;
        } catch (const LevelDataError& error) {
            EXPECT_EQ(std::string(error.what()), c.message);
        }
        EXPECT_FALSE(std::filesystem::exists(GameDataManager::MapInfoPersistencePath(c.level)));
    }
}

TEST_F(LevelRecords, TheMapComesFromTheFolderOfTheScreenClass) {
    folders_.WriteMap("iPhone", 2, "1,1\n");
    folders_.WriteMap("small_iPhone", 2, "1,1,1,1\n");
    folders_.WriteMap("iPad", 2, "1,1,1,1,1,1\n");
    GameDataManager::SetViewSource([] { return ViewMetrics{5.0f, 1080, 1920}; });
    GameDataManager::PreloadGameMap(2);
    EXPECT_EQ(Draw(*GameDataManager::BaseMapInfoByLevels(2)), std::vector<std::string>{"####"});
}

// A level first opened from the level map, with no play screen to tell the view: a tablet
// still gets the tablet's mask, for good.
TEST_F(LevelRecords, WithoutAViewSourceTheRunningScreenPicksTheMap) {
    folders_.WriteMap("iPhone", 4, "1,1\n");
    folders_.WriteMap("iPad", 4, "1,1,1,1,1,1\n");
    Platform::Screen::SetSize(1536, 2048);
    GameDataManager::PreloadGameMap(4);
    Platform::Screen::SetSize(Platform::Screen::DefaultWidth, Platform::Screen::DefaultHeight);
    EXPECT_EQ(Draw(*GameDataManager::BaseMapInfoByLevels(4)), std::vector<std::string>{"######"});
}

// The same level read from a folder in place, and from an archive through the scratch file.
class LevelMapSource : public LevelRecords, public testing::WithParamInterface<bool> {};

TEST_P(LevelMapSource, ReadsTheMaskFromEitherKindOfPackage) {
    const bool archive = GetParam();
    const std::string mask =
        "\xEF\xBB\xBF"
        "0,1,1,0\r\n1,1,1,1\r\n";
    folders_.WriteMap("iPhone", 1, mask);
    if (archive) {
        folders_.MountAsArchive();
    }
    GameDataManager::PreloadGameMap(1);
    EXPECT_EQ(Draw(*GameDataManager::BaseMapInfoByLevels(1)),
              (std::vector<std::string>{".##.", "####"}));
    const std::string scratch = GameDataManager::ScratchFilePath();
    EXPECT_EQ(std::filesystem::exists(scratch), archive);
    if (archive) {
        EXPECT_EQ(TemporaryFolder::ReadAll(scratch), mask);
    }
}

INSTANTIATE_TEST_SUITE_P(FolderAndArchive, LevelMapSource, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Archive" : "Folder"; });

}  // namespace
}  // namespace TesselGame
