#include "Games/Tessel/Scripts/Level/LevelMask.h"

#include "Games/Tessel/Scripts/Level/LevelDataError.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace TesselGame {
namespace {

// Each row drawn as '#' for a filled cell and '.' for an empty one.
std::vector<std::string> Draw(const LevelMask::Grid& grid) {
    std::vector<std::string> rows;
    for (const auto& row : grid) {
        std::string line;
        for (const auto& cell : row) {
            line += cell.blockType == BlockType_Fill ? '#' : '.';
        }
        rows.push_back(line);
    }
    return rows;
}

TEST(LevelMask, ParsesFieldsAndLineEnds) {
    struct Case {
        std::string text;
        std::vector<std::string> rows;
    };
    // Only a field that is exactly "1" is filled; "01", " 1" and "1 " are empty cells. A comma at
    // the end opens one more field, so "0,1,1,0," has five. CRLF, CR and LF each end a line, and
    // the last one adds no row. A blank line is a row with a single empty field, which fits a
    // one-column grid.
    const Case cases[] = {
        {"0,1,1,0", {".##."}},
        {"0,1,1,0,", {".##.."}},
        {"1 ,1", {".#"}},
        {"0,,2,01,-1, 1,1 ", {"......."}},
        {"\xEF\xBB\xBF"
         "1,0\r\n0,1\r\n",
         {"#.", ".#"}},
        {"1,1\r0,0\r", {"##", ".."}},
        {"1,0\n0,1", {"#.", ".#"}},
        {"1\n\n1", {"#", ".", "#"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Draw(LevelMask::Parse(c.text, "map.csv")), c.rows) << c.text;
    }
}

TEST(LevelMask, CellsKnowTheirRowAndColumn) {
    const auto grid = LevelMask::Parse("0,0,0\n0,0,1\n", "map.csv");
    EXPECT_EQ(grid[1][2].rowIndex, 1);
    EXPECT_EQ(grid[1][2].colIndex, 2);
    EXPECT_FALSE(grid[1][2].animationName.has_value());
}

TEST(LevelMask, BadFilesAreErrorsNamingFileAndLine) {
    struct Case {
        std::string text;
        std::string message;
    };
    // Only one final line end is swallowed: in the text ending with two, the second closes a blank
    // third line, which has 1 field where 2 are expected.
    const Case cases[] = {
        {"", "level map LinkMap/iPhone/map_4.csv is empty"},
        {"\xEF\xBB\xBF", "level map LinkMap/iPhone/map_4.csv is empty"},
        {"1,1\n1\n",
         "level map LinkMap/iPhone/map_4.csv line 2: 1 fields, expected 2 as on line 1"},
        {"1,1\n1,1\n\n",
         "level map LinkMap/iPhone/map_4.csv line 3: 1 fields, expected 2 as on line 1"},
        {"1\r\n1,0,1",
         "level map LinkMap/iPhone/map_4.csv line 2: 3 fields, expected 1 as on line 1"},
    };
    for (const Case& c : cases) {
        try {
            LevelMask::Parse(c.text, "LinkMap/iPhone/map_4.csv");
            ADD_FAILURE() << "no error for " << c.text;
        } catch (const LevelDataError& error) {
            EXPECT_EQ(std::string(error.what()), c.message);
        }
    }
}

}  // namespace
}  // namespace TesselGame
