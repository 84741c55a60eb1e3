#include "Games/Tessel/Scripts/Level/LevelMask.h"

#include "Games/Tessel/Scripts/Level/LevelDataError.h"

#include <string>

namespace TesselGame {
namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    return lines;
}

std::vector<BaseBlockInfo> ParseRow(std::string_view line, int row) {
    std::vector<BaseBlockInfo> cells;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = line.find(',', start);
        const std::string_view field = line.substr(start, comma - start);
        BaseBlockInfo cell;
        cell.blockType = field == "1" ? BlockType_Fill : BlockType_None;
        cell.rowIndex = row;
        cell.colIndex = static_cast<std::int32_t>(cells.size());
        cells.push_back(cell);
        if (comma == std::string_view::npos) {
            return cells;
        }
        start = comma + 1;
    }
}

}  // namespace

LevelMask::Grid LevelMask::Parse(std::string_view text, std::string_view source) {
    if (text.starts_with(ByteOrderMark)) {
        text.remove_prefix(ByteOrderMark.size());
    }
    const auto lines = SplitLines(text);
    if (lines.empty()) {
        throw LevelDataError("level map " + std::string(source) + " is empty");
    }
    Grid grid;
    grid.reserve(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        grid.push_back(ParseRow(lines[i], static_cast<int>(i)));
        if (grid.back().size() != grid.front().size()) {
            throw LevelDataError("level map " + std::string(source) + " line " +
                                 std::to_string(i + 1) + ": " + std::to_string(grid.back().size()) +
                                 " fields, expected " + std::to_string(grid.front().size()) +
                                 " as on line 1");
        }
    }
    return grid;
}

}  // namespace TesselGame
