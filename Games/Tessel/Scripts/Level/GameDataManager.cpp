#include "Games/Tessel/Scripts/Level/GameDataManager.h"

#include "Games/Tessel/Scripts/Level/LevelDataError.h"
#include "Games/Tessel/Scripts/Level/LevelMask.h"
#include "Games/Tessel/Scripts/Level/MapInfoRecord.h"
#include "Games/Tessel/Scripts/Level/PlayableBoard.h"
#include "Games/Tessel/Scripts/Level/TileKindDeal.h"
#include "Games/Tessel/Scripts/Player/PreferenceKeys.h"
#include "Games/Tessel/Scripts/Player/StoredCount.h"
#include "Platform/Assets/AtomicFile.h"
#include "Platform/Assets/FileError.h"
#include "Platform/Assets/LocalFile.h"
#include "Platform/Assets/PackagedText.h"
#include "Platform/Assets/WritableFolder.h"
#include "Platform/Base/Clock.h"
#include "Platform/Base/Log.h"
#include "Platform/Store/Preferences.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace TesselGame {
namespace {

constexpr float SideMargin = 0.3f;
constexpr float PaddingShare = 0.02f;

float SideFor(const ViewMetrics& view, int columns) {
    return (2.0f * view.orthographicSize * view.AspectRatio() - 2.0f * SideMargin) /
           static_cast<float>(columns);
}

// Where the cells of one record go in one view.
struct GridPlacement {
    float side = 0.0f;
    float leftOfColumnZero = 0.0f;
    float topOfRowZero = 0.0f;

    GridPlacement(const MapInfo& info, float begY, const ViewMetrics& view) {
        const int columns = info.m_blockBaseInfoList.empty()
                                ? 0
                                : static_cast<int>(info.m_blockBaseInfoList.front().size());
        const int rows = static_cast<int>(info.m_blockBaseInfoList.size());
        const int left = info.getLeftMarginNum();
        const int top = info.getTopMarginNum();
        side = SideFor(view, columns);
        // Shifting by half the difference of trailing and leading empty lines centres the filled
        // block where the whole grid would be centred.
        leftOfColumnZero = SideMargin - (2.0f * view.orthographicSize * view.AspectRatio()) * 0.5f +
                           side * ((columns - left - info.getFillColNum() - left) * 0.5f);
        topOfRowZero = begY - side * ((rows - top - info.getFillRowNum() - top) * 0.5f);
    }

    // x is the column and y the row. The extra 1 gives the cell's lower edge: with side 0.5 and
    // the top at 3, row 1 spans 2.0 to 2.5.
    Platform::Rect At(GridPoint point) const {
        return {leftOfColumnZero + side * point.x, topOfRowZero - side * (point.y + 1), side, side};
    }
};

// Keyed by the record's own gameLevels, one result per level, the latest replacing an earlier one.
// It lives in memory only, so what is still waiting when the program ends is lost.
std::map<int, MapInfo>& UnsavedResults() {
    static std::map<int, MapInfo> results;
    return results;
}

std::vector<int>& SetAsideLevels() {
    static std::vector<int> levels;
    return levels;
}

// A record that the player must hear about: it is moved out of the way, and the level will be
// dealt afresh.
void SetAside(int gameLevels, const std::string& path, const std::string& reason) {
    std::string outcome;
    // A failed move is caught so that the level is still logged and noted.
    try {
        outcome = "kept as " + Platform::LocalFile::KeepAside(path);
    } catch (const Platform::FileError& error) {
        outcome = error.what();
    }
    Platform::Log::Error("level record " + path + " cannot be used (" + reason + "); " + outcome);
    auto& levels = SetAsideLevels();
    if (std::find(levels.begin(), levels.end(), gameLevels) == levels.end()) {
        levels.push_back(gameLevels);
    }
}

std::string Joined(const std::vector<std::string>& parts) {
    std::string text;
    for (const std::string& part : parts) {
        text += (text.empty() ? "" : "; ") + part;
    }
    return text;
}

// Stores a mended record over the old one, a copy of which stays beside it for a person to look
// at. When either write fails the old file stays as it was, and the mend waits with the results
// to be stored at the next chance, so that every reader meets the same board meanwhile.
void StoreRepair(const std::string& path, const std::string& oldText, const MapInfo& repaired,
                 const std::vector<std::string>& repairs) {
    std::string outcome;
    try {
        const std::string aside = Platform::LocalFile::AsidePath(path);
        // The copy comes before the replacement; in the other order a failure between the two
        // writes would leave the old text nowhere.
        Platform::AtomicFile::Replace(aside, std::string_view(oldText));
        Platform::AtomicFile::Replace(path, MapInfoRecord::Encode(repaired));
        outcome = "the old file kept as " + aside;
    } catch (const Platform::FileError& error) {
        UnsavedResults().insert_or_assign(repaired.gameLevels, repaired);
        outcome = std::string("not stored yet: ") + error.what();
    }
    Platform::Log::Warning("level record " + path + " repaired (" + Joined(repairs) + "); " +
                           outcome);
}

}  // namespace

GameDataManager::LoadedRecord GameDataManager::LoadRecord(int gameLevels, const ViewMetrics& view) {
    const std::string path = MapInfoPersistencePath(gameLevels);
    std::optional<std::string> text;
    try {
        text = Platform::LocalFile::Read(path, MapInfoRecord::MaxBytes);
    } catch (const Platform::NotAGameFileError& error) {
        SetAside(gameLevels, path, error.what());
        return {};
    } catch (const Platform::FileError& error) {
        Platform::Log::Error(std::string("level record unreadable: ") + error.what());
        return {std::nullopt, true, error};
    }
    if (!text) {
        return {};
    }
    std::vector<std::string> repairs;
    MapInfo record;
    try {
        record = MapInfoRecord::Decode(*text, gameLevels, &repairs);
    } catch (const RecordFormatError& problem) {
        SetAside(gameLevels, path, problem.what());
        return {};
    }
    if (const auto problem = PlayableBoard::Problem(record.m_blockBaseInfoList)) {
        // The stars and the score stay; only the board is dealt again.
        try {
            record.m_blockBaseInfoList = DealFromLevelMap(gameLevels, view);
            repairs.push_back(*problem + ", so the board was dealt again from " +
                              LevelMapPath(gameLevels, view));
        } catch (const std::exception& error) {
            Platform::Log::Error("level record " + path + " cannot be played (" + *problem +
                                 ") nor dealt again: " + error.what());
            return {std::move(record), true, std::nullopt};
        }
    }
    if (!repairs.empty()) {
        StoreRepair(path, *text, record, repairs);
    }
    return {std::move(record), true, std::nullopt};
}

LevelMask::Grid GameDataManager::DealFromLevelMap(int gameLevels, const ViewMetrics& view) {
    const std::string mapPath = LevelMapPath(gameLevels, view);
    const auto text = Platform::PackagedText::Read(mapPath, ScratchFilePath(), LevelMask::MaxBytes);
    if (!text) {
        throw LevelDataError("level map " + mapPath + " is missing from the packaged data");
    }
    LevelMask::Grid grid = LevelMask::ParsePlayable(*text, mapPath);
    TileKindDeal::Deal(grid);
    return grid;
}

std::optional<std::string> GameDataManager::StoreUnsavedResult(int gameLevels) {
    auto& unsaved = UnsavedResults();
    const auto found = unsaved.find(gameLevels);
    if (found == unsaved.end()) {
        return std::nullopt;
    }
    try {
        Platform::AtomicFile::Replace(MapInfoPersistencePath(gameLevels),
                                      MapInfoRecord::Encode(found->second));
    } catch (const Platform::FileError& error) {
        return error.what();
    }
    // Erased only after the write succeeded; a failure returns earlier and leaves the result
    // waiting.
    unsaved.erase(found);
    return std::nullopt;
}

std::string GameDataManager::MapInfoPersistencePath(int gameLevels) {
    return Platform::WritableFolder::Path() + "/mapinfo" + std::to_string(gameLevels) + ".txt";
}

std::string GameDataManager::ScratchFilePath() {
    return Platform::WritableFolder::Path() + "/tempTxtData";
}

bool GameDataManager::IsLevelDataFileName(std::string_view name) {
    // Digits, at least one, at the front of text; what follows them.
    const auto afterDigits = [](std::string_view text) -> std::optional<std::string_view> {
        const std::size_t end = text.find_first_not_of("0123456789");
        const std::size_t count = end == std::string_view::npos ? text.size() : end;
        if (count == 0) {
            return std::nullopt;
        }
        return text.substr(count);
    };
    if (name == "tempTxtData") {
        return true;
    }
    if (!name.starts_with("mapinfo")) {
        return false;
    }
    std::optional<std::string_view> rest = afterDigits(name.substr(7));
    if (!rest || !rest->starts_with(".txt")) {
        return false;
    }
    rest = rest->substr(4);
    if (rest->empty()) {
        return true;
    }
    if (!rest->starts_with(".bad-") || !(rest = afterDigits(rest->substr(5)))) {
        return false;
    }
    return rest->empty() || (rest->starts_with("-") && afterDigits(rest->substr(1)) == "");
}

// Both limits are exclusive: a 3:4 screen (0.75) takes the first folder, 9:16 (0.5625) the second,
// and a ratio of exactly 0.5 the last.
std::string GameDataManager::LevelMapPrefix(float aspectRatio) {
    if (aspectRatio > 0.7f) {
        return "LinkMap/iPad/map_";
    }
    if (aspectRatio > 0.5f) {
        return "LinkMap/small_iPhone/map_";
    }
    return "LinkMap/iPhone/map_";
}

std::string GameDataManager::LevelMapPath(int gameLevels, const ViewMetrics& view) {
    return LevelMapPrefix(view.AspectRatio()) + std::to_string(gameLevels) + ".csv";
}

void GameDataManager::PreloadGameMap(int gameLevels, const ViewMetrics& view) {
    if (UnsavedResults().contains(gameLevels)) {
        StoreUnsavedResult(gameLevels);
        return;
    }
    // A record that exists but could not be read (rather than decoded) stays where it is: it may
    // hold progress, so it is never dealt over.
    if (LoadRecord(gameLevels, view).stored) {
        return;
    }
    MapInfo info;
    info.gameLevels = gameLevels;
    info.m_blockBaseInfoList = DealFromLevelMap(gameLevels, view);
    Platform::AtomicFile::Replace(MapInfoPersistencePath(gameLevels), MapInfoRecord::Encode(info));
}

std::optional<MapInfo> GameDataManager::BaseMapInfoByLevels(int gameLevels,
                                                            const ViewMetrics& view) {
    if (UnsavedResults().contains(gameLevels)) {
        StoreUnsavedResult(gameLevels);
        const auto unsaved = UnsavedResults().find(gameLevels);
        if (unsaved != UnsavedResults().end()) {
            return unsaved->second;
        }
    }
    return LoadRecord(gameLevels, view).record;
}

MapInfo GameDataManager::PlayableMapInfo(int gameLevels, const ViewMetrics& view) {
    PreloadGameMap(gameLevels, view);
    std::optional<MapInfo> record = BaseMapInfoByLevels(gameLevels, view);
    const std::string level = "level " + std::to_string(gameLevels);
    if (!record) {
        const LoadedRecord loaded = LoadRecord(gameLevels, view);
        if (loaded.unreadable) {
            throw Platform::FileError(level + " cannot be opened: " + loaded.unreadable->what(),
                                      loaded.unreadable->cause());
        }
        throw LevelDataError(level + " cannot be opened: it has no record");
    }
    if (const auto problem = PlayableBoard::Problem(record->m_blockBaseInfoList)) {
        throw LevelDataError(level + " cannot be played: " + *problem);
    }
    return std::move(*record);
}

void GameDataManager::UpdateMapInfo(const MapInfo& mapInfo) {
    // Kept first, so that a failed write loses nothing: the result waits for the next chance.
    UnsavedResults().insert_or_assign(mapInfo.gameLevels, mapInfo);
    // A failure for this level is thrown to the caller, with the result still waiting.
    if (const auto failure = StoreUnsavedResult(mapInfo.gameLevels)) {
        throw Platform::FileError(*failure);
    }
    // This write has just worked, so the other waiting levels get a try too. Their failures are
    // not thrown; they go on waiting.
    StoreUnsavedResults();
}

bool GameDataManager::StoreUnsavedResults() {
    // The level numbers are copied first, because StoreUnsavedResult erases from the map and would
    // invalidate the iterator of a loop running over it.
    std::vector<int> levels;
    for (const auto& [level, record] : UnsavedResults()) {
        levels.push_back(level);
    }
    for (const int level : levels) {
        // An empty optional means success here, hence the negation.
        if (!StoreUnsavedResult(level)) {
            Platform::Log::Info("the result of level " + std::to_string(level) + " is stored now");
        }
    }
    return UnsavedResults().empty();
}

bool GameDataManager::StoreKeptResults() {
    std::vector<int> levels;
    for (const auto& [level, record] : UnsavedResults()) {
        levels.push_back(level);
    }
    for (const int level : levels) {
        if (const auto failure = StoreUnsavedResult(level)) {
            Platform::Log::Error("the result of level " + std::to_string(level) +
                                 " could not be stored (" + *failure + ") and is lost");
        }
    }
    return UnsavedResults().empty();
}

bool GameDataManager::HasUnsavedResults() {
    return !UnsavedResults().empty();
}

std::vector<int> GameDataManager::TakeSetAsideLevels() {
    // Hands over the list and leaves an empty one behind, so a level is reported again only if it
    // is set aside again.
    return std::exchange(SetAsideLevels(), {});
}

void GameDataManager::ForgetUnsavedResults() {
    UnsavedResults().clear();
    SetAsideLevels().clear();
}

float GameDataManager::BlockWidth(int blockNum, const ViewMetrics& view) {
    return SideFor(view, blockNum);
}

float GameDataManager::MarginLeft() {
    return SideMargin;
}

Platform::Rect GameDataManager::BlockRectByRowCol(GridPoint rector2Int, const MapInfo& mapInfo,
                                                  float begY, const ViewMetrics& view) {
    return GridPlacement(mapInfo, begY, view).At(rector2Int);
}

float GameDataManager::BoardBeginY(const MapInfo& mapInfo, float marginTop, float marginBottom,
                                   const ViewMetrics& view) {
    const int columns = mapInfo.m_blockBaseInfoList.empty()
                            ? 0
                            : static_cast<int>(mapInfo.m_blockBaseInfoList.front().size());
    const float side = BlockWidth(columns, view);
    const auto rows = static_cast<float>(mapInfo.m_blockBaseInfoList.size());
    return marginTop + (std::fabs(marginBottom) + marginTop - side * rows) * -0.5f;
}

std::vector<std::vector<BlockInfo>> GameDataManager::BlockInfoListByBaseInfo(
    const MapInfo& mapInfo, float /*marginLeft*/, float marginTop, float marginBottom,
    const ViewMetrics& view) {
    const GridPlacement placement(mapInfo, BoardBeginY(mapInfo, marginTop, marginBottom, view),
                                  view);

    std::vector<std::vector<BlockInfo>> board;
    board.reserve(mapInfo.m_blockBaseInfoList.size());
    for (const auto& row : mapInfo.m_blockBaseInfoList) {
        auto& cells = board.emplace_back();
        cells.reserve(row.size());
        for (const BaseBlockInfo& base : row) {
            BlockInfo& cell = cells.emplace_back();
            static_cast<BaseBlockInfo&>(cell) = base;
            cell.blockIndex = {base.colIndex, base.rowIndex};
            cell.rect = placement.At(cell.blockIndex);
            cell.paddingWidth = placement.side * PaddingShare;
        }
    }
    return board;
}

int GameDataManager::coinAmount() {
    return Read(PreferenceKeys::CoinAmount);
}

void GameDataManager::updateCoinAmount(int coinAmount) {
    Write(PreferenceKeys::CoinAmount, AddClamped(GameDataManager::coinAmount(), coinAmount));
}

bool GameDataManager::canCheckIn() {
    const std::string last = Read(PreferenceKeys::SignInDate);
    return last.empty() || last != Platform::Clock::LocalDate();
}

void GameDataManager::CheckIn() {
    Write(PreferenceKeys::SignInDate, Platform::Clock::LocalDate());
}

}  // namespace TesselGame
