#include "Games/Tessel/Scripts/Level/MapInfoRecord.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>

namespace TesselGame {
namespace {

using Json = nlohmann::ordered_json;

const Json& Field(const Json& object, const char* key, const std::string& where) {
    const auto found = object.find(key);
    if (found == object.end()) {
        throw RecordFormatError(where + " has no \"" + key + "\"");
    }
    return *found;
}

std::int32_t Int32Field(const Json& object, const char* key, const std::string& where) {
    const Json& value = Field(object, key, where);
    if (!value.is_number_integer()) {
        throw RecordFormatError(where + " \"" + key + "\" is not a whole number");
    }
    if (value.is_number_unsigned()
            ? value.get<std::uint64_t>() >
                  static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())
            : value.get<std::int64_t>() < std::numeric_limits<std::int32_t>::min() ||
                  value.get<std::int64_t>() > std::numeric_limits<std::int32_t>::max()) {
        throw RecordFormatError(where + " \"" + key + "\" is out of range");
    }
    return value.get<std::int32_t>();
}

BaseBlockInfo DecodeCell(const Json& json, std::size_t row, std::size_t column) {
    const std::string where = "cell " + std::to_string(row) + "," + std::to_string(column);
    if (!json.is_object()) {
        throw RecordFormatError(where + " is not an object");
    }
    BaseBlockInfo cell;
    const std::int32_t type = Int32Field(json, "blockType", where);
    if (type != BlockType_None && type != BlockType_Fill) {
        throw RecordFormatError(where + " has blockType " + std::to_string(type));
    }
    cell.blockType = static_cast<BlockType>(type);
    const Json& name = Field(json, "animationName", where);
    if (name.is_string()) {
        cell.animationName = name.get<std::string>();
    } else if (!name.is_null()) {
        throw RecordFormatError(where + " \"animationName\" is neither text nor null");
    }
    cell.rowIndex = Int32Field(json, "rowIndex", where);
    cell.colIndex = Int32Field(json, "colIndex", where);
    if (cell.rowIndex != static_cast<std::int32_t>(row) ||
        cell.colIndex != static_cast<std::int32_t>(column)) {
        throw RecordFormatError(where + " says it is at " + std::to_string(cell.rowIndex) + "," +
                                std::to_string(cell.colIndex));
    }
    return cell;
}

std::vector<std::vector<BaseBlockInfo>> DecodeGrid(const Json& json) {
    if (!json.is_array() || json.empty()) {
        throw RecordFormatError("\"m_blockBaseInfoList\" is not a list of rows");
    }
    std::vector<std::vector<BaseBlockInfo>> grid;
    grid.reserve(json.size());
    for (std::size_t row = 0; row < json.size(); ++row) {
        const Json& cells = json[row];
        if (!cells.is_array() || cells.empty()) {
            throw RecordFormatError("row " + std::to_string(row) + " is not a list of cells");
        }
        if (cells.size() != json[0].size()) {
            throw RecordFormatError("row " + std::to_string(row) + " has " +
                                    std::to_string(cells.size()) + " cells, row 0 has " +
                                    std::to_string(json[0].size()));
        }
        auto& decoded = grid.emplace_back();
        decoded.reserve(cells.size());
        for (std::size_t column = 0; column < cells.size(); ++column) {
            decoded.push_back(DecodeCell(cells[column], row, column));
        }
    }
    return grid;
}

}  // namespace

std::string MapInfoRecord::Encode(const MapInfo& info) {
    Json rows = Json::array();
    for (const auto& row : info.m_blockBaseInfoList) {
        Json cells = Json::array();
        for (const BaseBlockInfo& cell : row) {
            cells.push_back(
                {{"blockType", static_cast<std::int32_t>(cell.blockType)},
                 {"animationName", cell.animationName ? Json(*cell.animationName) : Json(nullptr)},
                 {"rowIndex", cell.rowIndex},
                 {"colIndex", cell.colIndex}});
        }
        rows.push_back(std::move(cells));
    }
    Json record = {{"m_blockBaseInfoList", std::move(rows)},
                   {"gameLevels", info.gameLevels},
                   {"scoreObtained", info.scoreObtained},
                   {"starObtained", info.starObtained}};
    return record.dump();
}

MapInfo MapInfoRecord::Decode(std::string_view text, int expectedLevel) {
    const Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded()) {
        throw RecordFormatError("not valid JSON");
    }
    if (!json.is_object()) {
        throw RecordFormatError("not a JSON object");
    }
    MapInfo info;
    info.gameLevels = Int32Field(json, "gameLevels", "the record");
    if (info.gameLevels != expectedLevel) {
        throw RecordFormatError("it holds level " + std::to_string(info.gameLevels));
    }
    info.scoreObtained = Int32Field(json, "scoreObtained", "the record");
    info.starObtained = Int32Field(json, "starObtained", "the record");
    info.m_blockBaseInfoList = DecodeGrid(Field(json, "m_blockBaseInfoList", "the record"));
    return info;
}

}  // namespace TesselGame
