/*
 * Reads one level record, builds its board and prints the line the game's path finder draws
 * between two given tiles. RunPath checks in stages: the file, the record, the form of both cells,
 * then their place on the board. Each stage relies on the ones before it, and the first failure
 * ends the command through Refuse with a message and code 2. Two tiles that do not join are a
 * normal answer, not a failure.
 */
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "Commands.h"
#include "Games/Tessel/Scripts/Board/Board.h"
#include "Games/Tessel/Scripts/Level/GameDataManager.h"
#include "Games/Tessel/Scripts/Level/MapInfoRecord.h"
#include "PlayArea.h"

namespace TesselLevels {
namespace {

constexpr int kBadInput = 2;

int Refuse(const std::string& message) {
    std::fprintf(stderr, "tessel-levels path: %s\n", message.c_str());
    return kBadInput;
}

// "x,y" with x the column and y the row, nothing else around them.
std::optional<TesselGame::GridPoint> ParseCell(std::string_view text) {
    // Splits at the first comma, so "1,2,3" leaves "2,3" for the row and fails there. A negative
    // number such as "-1,0" does parse; RunPath refuses it as outside the board.
    const size_t comma = text.find(',');
    if (comma == std::string_view::npos) {
        return std::nullopt;
    }
    TesselGame::GridPoint point;
    const auto parse = [](std::string_view part, std::int32_t& value) {
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        return !part.empty() && error == std::errc() && end == part.data() + part.size();
    };
    if (!parse(text.substr(0, comma), point.x) || !parse(text.substr(comma + 1), point.y)) {
        return std::nullopt;
    }
    return point;
}

// The record reader insists on the level it expects; a record given by path says which it holds.
int StatedLevel(std::string_view text) {
    // The last argument turns exceptions off: broken JSON gives a discarded value, which is not an
    // object, and the function falls through to 0.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_object() && json.contains("gameLevels") && json["gameLevels"].is_number_integer()) {
        const auto level = json["gameLevels"].get<std::int64_t>();
        // Checked in 64 bits first, because narrowing a larger number to int would change it.
        if (level >= INT32_MIN && level <= INT32_MAX) {
            return static_cast<int>(level);
        }
    }
    return 0;  // the reader then names what is wrong
}

}  // namespace

int RunPath(const std::filesystem::path& record, std::string_view cellA, std::string_view cellB) {
    std::ifstream in(record, std::ios::binary);
    if (!in) {
        return Refuse("cannot read " + record.string());
    }
    std::ostringstream buffer;
    // An empty file sets the buffer's fail bit, but str() still answers an empty text, which then
    // goes to the decoder.
    buffer << in.rdbuf();
    const std::string text = buffer.str();

    TesselGame::MapInfo info;
    try {
        info = TesselGame::MapInfoRecord::Decode(text, StatedLevel(text));
    } catch (const TesselGame::RecordFormatError& error) {
        return Refuse(record.string() + " is not a level record: " + error.what());
    }

    const std::optional<TesselGame::GridPoint> a = ParseCell(cellA);
    const std::optional<TesselGame::GridPoint> b = ParseCell(cellB);
    // Past this loop both cells hold a value, which the dereferences below depend on.
    for (const auto& [cell, spec] : {std::pair{a, cellA}, std::pair{b, cellB}}) {
        if (!cell) {
            return Refuse("bad cell \"" + std::string(spec) +
                          "\": write x,y with x the column and y the row, from 0");
        }
    }

    // The path finder reads only the grid: the cells are placed as on the typical phone.
    using TesselGame::GameDataManager;
    TesselGame::Board board(GameDataManager::BlockInfoListByBaseInfo(
        info, GameDataManager::MarginLeft(), PlayArea::kMarginTop, PlayArea::kMarginBottom,
        TesselGame::ViewMetrics{}));
    for (const TesselGame::GridPoint& cell : {*a, *b}) {
        const std::string name = std::to_string(cell.x) + "," + std::to_string(cell.y);
        // Must come before the cell is looked up: a negative index cast to size_t would become a
        // huge one.
        if (cell.x < 0 || cell.y < 0 || cell.x >= board.columnCount() ||
            cell.y >= board.rowCount()) {
            return Refuse("cell " + name + " is outside the board of " +
                          std::to_string(board.columnCount()) + " columns and " +
                          std::to_string(board.rowCount()) + " rows");
        }
        if (board.flagByPoint(cell) != TesselGame::BlockType_Fill) {
            return Refuse("cell " + name + " holds no tile");
        }
    }

    // The grid is indexed by row first, so cell "3,1" is m_blockInfoList[1][3].
    const auto& first = board.m_blockInfoList[static_cast<size_t>(a->y)][static_cast<size_t>(a->x)];
    const auto& second =
        board.m_blockInfoList[static_cast<size_t>(b->y)][static_cast<size_t>(b->x)];
    for (const TesselGame::GridPoint& point : board.CheckToPointCanRemove(first, second)) {
        std::printf("%d,%d\n", point.x, point.y);
    }
    return 0;
}

}  // namespace TesselLevels
