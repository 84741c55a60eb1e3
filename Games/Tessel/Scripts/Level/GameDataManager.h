#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Games/Tessel/Scripts/Board/BlockInfo.h"
#include "Games/Tessel/Scripts/Board/GridPoint.h"
#include "Games/Tessel/Scripts/Level/MapInfo.h"
#include "Games/Tessel/Scripts/Level/ViewMetrics.h"
#include "Platform/Assets/FileError.h"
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
    // Whether a file name in the data folder is one that the level data writes: a record
    // ("mapinfo3.txt"), the copy of one kept aside ("mapinfo3.txt.bad-1700000000123", with
    // "-2" when that name was taken) or the scratch file.
    static bool IsLevelDataFileName(std::string_view name);
    // "LinkMap/iPad/map_" above 0.7, "LinkMap/small_iPhone/map_" above 0.5, otherwise
    // "LinkMap/iPhone/map_".
    static std::string LevelMapPrefix(float aspectRatio);
    // The packaged level map file for this level on the view's screen.
    static std::string LevelMapPath(int gameLevels, const ViewMetrics& view);

    // Makes sure the level has a record: the first time, reads its level map file for the view's
    // screen, deals the kinds and writes the record. A level that has a record is left untouched,
    // also one that cannot be read this time (it may hold progress). Throws LevelDataError for a
    // missing, empty, ragged or unplayable level map file (nothing is written then) and
    // Platform::FileError when the record cannot be written.
    static void PreloadGameMap(int gameLevels, const ViewMetrics& view);
    // The stored record; nullopt when the level has none or it cannot be read (logged). A result
    // that could not be stored yet is answered in the file's place.
    //
    // A record is mended where that loses nothing the file holds, and the mend is stored with a
    // copy of the old file kept beside it and a warning: a "gameLevels" other than the file's
    // number, a cell whose row and column are not those of its place, and a board that cannot
    // be played (a filled cell with no or an unknown animal, an animal without a partner),
    // which is dealt again from the level map file of the view's screen with its stars and
    // score kept. A record that cannot be decoded, or that is not a file of at most
    // MapInfoRecord::MaxBytes, is kept aside under another name, an error is logged and the
    // level is noted for TakeSetAsideLevels; the next PreloadGameMap deals the level afresh.
    static std::optional<MapInfo> BaseMapInfoByLevels(int gameLevels, const ViewMetrics& view);
    // PreloadGameMap and BaseMapInfoByLevels for a level about to be played. Throws
    // LevelDataError, saying why in words for a log, when the level has no record that can be
    // played; Platform::FileError, with its cause, when the record cannot be read this time;
    // and whatever PreloadGameMap throws.
    static MapInfo PlayableMapInfo(int gameLevels, const ViewMetrics& view);
    // Stores the record under mapInfo.gameLevels, replacing the earlier one atomically. When the
    // write fails (a full disk) it throws Platform::FileError, and the record is kept to be
    // answered by BaseMapInfoByLevels and stored at the next chance.
    static void UpdateMapInfo(const MapInfo& mapInfo);
    // Tries again to store what UpdateMapInfo could not; true when nothing is left waiting.
    static bool StoreUnsavedResults();
    // StoreUnsavedResults at the end of a run: each result that still cannot be stored is
    // logged as an error, for it is lost with the run.
    static bool StoreKeptResults();
    static bool HasUnsavedResults();
    // The levels whose records were kept aside since the last call, each once.
    static std::vector<int> TakeSetAsideLevels();
    // Drops the waiting results and notes (a test's fresh folder).
    static void ForgetUnsavedResults();

    // --- Board geometry (world units, as the view shows them) ---

    // The tile side for a grid of blockNum columns: the visible width less two side margins.
    static float BlockWidth(int blockNum, const ViewMetrics& view);
    // The side margin left and right of the grid.
    static float MarginLeft();
    // The cell's square; any point, also one step outside the grid, continues the grid.
    static Platform::Rect BlockRectByRowCol(GridPoint rector2Int, const MapInfo& mapInfo,
                                            float begY, const ViewMetrics& view);
    // The begY of the record's grid centred vertically between marginTop and marginBottom (the
    // full grid, empty lines included, when marginBottom lies below world y 0). Whatever lands
    // on the tiles (their squares, the link line) is placed from it.
    static float BoardBeginY(const MapInfo& mapInfo, float marginTop, float marginBottom,
                             const ViewMetrics& view);
    // New live cells with their world squares, the grid centred vertically between marginTop
    // and marginBottom. marginLeft is not used: the side margin is always MarginLeft().
    static std::vector<std::vector<BlockInfo>> BlockInfoListByBaseInfo(const MapInfo& mapInfo,
                                                                       float marginLeft,
                                                                       float marginTop,
                                                                       float marginBottom,
                                                                       const ViewMetrics& view);

    // --- Stored counters ---

    static int coinAmount();
    // Adds the signed amount to the coins, never below 0.
    static void updateCoinAmount(int coinAmount);
    // True unless the last check-in was on today's local date.
    static bool canCheckIn();
    static void CheckIn();

private:
    struct LoadedRecord {
        std::optional<MapInfo> record;
        // A file stands at the record's path (read or not).
        bool stored = false;
        // Why it could not be read; none when it was.
        std::optional<Platform::FileError> unreadable;
    };
    static LoadedRecord LoadRecord(int gameLevels, const ViewMetrics& view);
    // The level map file of the view's screen, checked and dealt.
    static std::vector<std::vector<BaseBlockInfo>> DealFromLevelMap(int gameLevels,
                                                                    const ViewMetrics& view);
    // The failure, or nullopt when the waiting result of the level is stored (or none waits).
    static std::optional<std::string> StoreUnsavedResult(int gameLevels);
};

}  // namespace TesselGame
