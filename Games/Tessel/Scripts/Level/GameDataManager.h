#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Games/Tessel/Scripts/Board/BlockInfo.h"
#include "Games/Tessel/Scripts/Board/GridPoint.h"
#include "Games/Tessel/Scripts/Level/MapInfo.h"
#include "Games/Tessel/Scripts/Level/ViewMetrics.h"
#include "Platform/Base/Math.h"

namespace TesselGame {

// Level data, board geometry, and the stored counters shared by several screens.
class GameDataManager {
public:
    GameDataManager() = delete;

    // --- Level records and level map files ---

    // Levels 1 to LastLevel have a level map file in every screen class.
    static constexpr int LastLevel = 90;

    // WritableFolder + "/mapinfo" + level + ".txt".
    static std::string MapInfoPersistencePath(int gameLevels);
    // WritableFolder + "/tempTxtData": where packaged text is copied before it is read when the
    // packaged data is an archive.
    static std::string ScratchFilePath();
    // "LinkMap/iPad/map_" above 0.7, "LinkMap/small_iPhone/map_" above 0.5, otherwise
    // "LinkMap/iPhone/map_".
    static std::string LevelMapPrefix(float aspectRatio);
    // The packaged level map file for this level on the current screen.
    static std::string LevelMapPath(int gameLevels);

    // Makes sure the level has a record: the first time, reads its level map file, deals the
    // kinds and writes the record. A level that has a readable record is left untouched. Throws
    // LevelDataError for a missing, empty or ragged level map file (nothing is written then)
    // and Platform::FileError when the record cannot be written.
    static void PreloadGameMap(int gameLevels);
    // The stored record; nullopt when the level has none. A record that cannot be decoded also
    // reads as absent: it is kept aside under another name and an error is logged, so the next
    // PreloadGameMap deals the level afresh.
    static std::optional<MapInfo> BaseMapInfoByLevels(int gameLevels);
    // Stores the record under mapInfo.gameLevels, replacing the earlier one atomically.
    static void UpdateMapInfo(const MapInfo& mapInfo);

    // --- Board geometry (world units) ---

    // Read at every call. An empty function goes back to the default: the running screen's
    // size (Platform::Screen) with the default camera.
    static void SetViewSource(std::function<ViewMetrics()> source);
    static ViewMetrics CurrentView();

    // The tile side for a grid of blockNum columns: the visible width less two side margins.
    static float BlockWidth(int blockNum);
    // The side margin left and right of the grid.
    static float MarginLeft();
    // The cell's square; any point, also one step outside the grid, continues the grid.
    static Platform::Rect BlockRectByRowCol(GridPoint rector2Int, const MapInfo& mapInfo,
                                            float begY);
    // New live cells with their world squares, the grid centred vertically between marginTop
    // and marginBottom. marginLeft is not used: the side margin is always MarginLeft().
    static std::vector<std::vector<BlockInfo>> BlockInfoListByBaseInfo(const MapInfo& mapInfo,
                                                                       float marginLeft,
                                                                       float marginTop,
                                                                       float marginBottom);

    // --- Stored counters ---

    // Adds number to the tool count under key, never below 0, and logs
    // "set key:{key} value:{new value} number:{number}".
    static void updateToolsAvailableNumber(const std::string& key, int number);
    static int coinAmount();
    // Adds the signed amount to the coins, never below 0.
    static void updateCoinAmount(int coinAmount);
    // True unless the last check-in was on today's local date.
    static bool canCheckIn();
    static void CheckIn();
};

}  // namespace TesselGame
