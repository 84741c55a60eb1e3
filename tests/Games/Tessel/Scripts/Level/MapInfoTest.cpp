/*
 * Checks the margins and fill counts that MapInfo derives from a mask grid. Each case parses a
 * text mask, assigns it to m_blockBaseInfoList and reads the four getters, with nothing else set
 * on the record.
 */
#include "Games/Tessel/Scripts/Level/MapInfo.h"

#include "Games/Tessel/Scripts/Level/LevelMask.h"

#include <gtest/gtest.h>

#include <string>

namespace TesselGame {
namespace {

TEST(MapInfo, MarginCountsDescribeTheFilledPartOfTheMask) {
    struct Case {
        const char* mask;
        int left, fillColumns, top, fillRows;
    };
    // Rows follow the same rule within one column: the offset mask gives 1, while a column filled
    // in rows 0 and 2 gives 3, its gap included. An all-empty mask is all margin and has no fill.
    const Case cases[] = {
        {"1,1,1\n1,1,1", 0, 3, 0, 2},
        {"0,0,1,1\n0,0,1,0", 2, 2, 0, 2},
        // Rows filled at offset columns: the widest span of one row, not the bounding box.
        {"1,1,1,0,0,0\n0,0,0,1,1,1", 0, 3, 0, 1},
        {"0,0,0\n0,1,0\n1,1,0", 0, 2, 1, 2},
        {"0,1,0\n0,0,0\n0,1,0", 1, 1, 0, 3},
        {"0,0\n0,0", 2, 0, 2, 0},
    };
    for (const Case& c : cases) {
        MapInfo info;
        info.m_blockBaseInfoList = LevelMask::Parse(c.mask, "test");
        EXPECT_EQ(info.getLeftMarginNum(), c.left) << c.mask;
        EXPECT_EQ(info.getFillColNum(), c.fillColumns) << c.mask;
        EXPECT_EQ(info.getTopMarginNum(), c.top) << c.mask;
        EXPECT_EQ(info.getFillRowNum(), c.fillRows) << c.mask;
    }
}

TEST(MapInfo, ANewRecordHasNoGridAndZeros) {
    const MapInfo info;
    EXPECT_TRUE(info.m_blockBaseInfoList.empty());
    EXPECT_EQ(info.gameLevels, 0);
    EXPECT_EQ(info.getLeftMarginNum(), 0);
    EXPECT_EQ(info.getTopMarginNum(), 0);
    EXPECT_EQ(info.getFillColNum(), 0);
    EXPECT_EQ(info.getFillRowNum(), 0);
}

}  // namespace
}  // namespace TesselGame
