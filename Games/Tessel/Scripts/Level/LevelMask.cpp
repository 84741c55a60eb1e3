/*
 * Turns the text of a level map into a grid of cells, refusing text that cannot form a rectangle.
 * Both public parsers go through ReadGrid, which drops the byte-order mark, cuts the text into
 * lines and has ParseRow make one row from each. The strict parser also has every field checked on
 * the way and then counts the filled cells. Errors leave as LevelDataError, so a caller gets a
 * whole grid or none.
 */
#include "Games/Tessel/Scripts/Level/LevelMask.h"

#include "Games/Tessel/Scripts/Level/LevelDataError.h"

#include <string>

namespace TesselGame {
namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
// A message quotes at most this much of a bad field.
constexpr std::size_t ShownFieldLength = 16;

// The views point into text, which must outlive them. A blank line between two breaks still counts
// as a line: "1\n\n1" gives three, the middle one empty.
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
        // Steps over "\r\n" as one break, since two would add a blank line. At the very end
        // compare sees one character at most, so a lone "\r" counts as 1.
        start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    return lines;
}

std::string Where(std::string_view source) {
    return "level map " + std::string(source);
}

std::vector<BaseBlockInfo> ParseRow(std::string_view line, int row, std::string_view source,
                                    bool onlyZeroAndOne) {
    std::vector<BaseBlockInfo> cells;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = line.find(',', start);
        // Without a further comma the count is huge and substr cuts it to the rest of the line.
        // "1,0," therefore gives three fields, the last one empty, and a blank line gives one.
        const std::string_view field = line.substr(start, comma - start);
        if (onlyZeroAndOne && field != "0" && field != "1") {
            throw LevelDataError(Where(source) + " line " + std::to_string(row + 1) + " field " +
                                 std::to_string(cells.size() + 1) + ": \"" +
                                 std::string(field.substr(0, ShownFieldLength)) +
                                 "\" is neither 0 nor 1");
        }
        BaseBlockInfo cell;
        // The match is exact, so in the lenient mode " 1" or "2" makes an empty cell.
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

LevelMask::Grid ReadGrid(std::string_view text, std::string_view source, bool onlyZeroAndOne) {
    if (text.starts_with(ByteOrderMark)) {
        text.remove_prefix(ByteOrderMark.size());
    }
    const auto lines = SplitLines(text);
    if (lines.empty()) {
        throw LevelDataError(Where(source) + " is empty");
    }
    LevelMask::Grid grid;
    grid.reserve(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        grid.push_back(ParseRow(lines[i], static_cast<int>(i), source, onlyZeroAndOne));
        if (grid.back().size() != grid.front().size()) {
            throw LevelDataError(Where(source) + " line " + std::to_string(i + 1) + ": " +
                                 std::to_string(grid.back().size()) + " fields, expected " +
                                 std::to_string(grid.front().size()) + " as on line 1");
        }
    }
    return grid;
}

}  // namespace

LevelMask::Grid LevelMask::Parse(std::string_view text, std::string_view source) {
    return ReadGrid(text, source, false);
}

LevelMask::Grid LevelMask::ParsePlayable(std::string_view text, std::string_view source) {
    Grid grid = ReadGrid(text, source, true);
    int filled = 0;
    for (const auto& row : grid) {
        for (const BaseBlockInfo& cell : row) {
            filled += cell.blockType == BlockType_Fill ? 1 : 0;
        }
    }
    // Zero is even and would pass the pairing test below, so it needs its own check.
    if (filled == 0) {
        throw LevelDataError(Where(source) + " has no filled cell");
    }
    if (filled % 2 != 0) {
        throw LevelDataError(Where(source) + " has " + std::to_string(filled) +
                             " filled cells; tiles go in pairs, so a board needs an even number");
    }
    return grid;
}

}  // namespace TesselGame
