/*
 * Checks how level tiles are laid out: the side of a tile, the rectangle of a single cell and the
 * finished board built from a record. BlockWidth gives the side from the column count and the
 * view, BlockRectByRowCol places one cell under a given grid top, and BlockInfoListByBaseInfo
 * builds the cells of a grid centred between two bars. The Record helper supplies records whose
 * cells show no animal yet. World y grows upwards, so yMax is the top edge of a tile, while row
 * numbers grow downwards.
 */
#include "Games/Tessel/Scripts/Level/GameDataManager.h"

#include "Games/Tessel/Scripts/Level/LevelMask.h"

#include <gtest/gtest.h>

#include <string>

namespace TesselGame {
namespace {

constexpr float Near = 1e-5f;
// The default view, 1080 x 2340 with a camera half-height of 5: the left edge of column 0 is
// 0.3 - h * a.
const ViewMetrics Phone;
// With h * a = 5 * 1080 / 2340 = 2.3076923, this is 0.3 - 2.3076923.
constexpr float ColumnZeroLeft = -2.0076923f;

MapInfo Record(const char* mask) {
    MapInfo info;
    info.gameLevels = 1;
    info.m_blockBaseInfoList = LevelMask::Parse(mask, "test");
    return info;
}

// The side is the width of the view less both margins, shared out among the columns: for the
// phone, (2 * 5 * 1080 / 2340 - 0.6) / 10 = 0.4015385.
TEST(BoardGeometry, TheTileSideFollowsColumnsAndTheView) {
    struct Case {
        ViewMetrics view;
        int columns;
        float side;
    };
    const Case cases[] = {
        {{5.0f, 1080, 2340}, 10, 0.4015385f},
        {{5.0f, 1080, 2340}, 8, 0.5019231f},
        {{5.0f, 1536, 2048}, 10, 0.69f},
        {{6.0f, 1080, 1920}, 6, 1.0250000f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(GameDataManager::BlockWidth(c.columns, c.view), c.side, Near)
            << c.view.screenWidth << "x" << c.view.screenHeight << " C=" << c.columns;
    }
    EXPECT_FLOAT_EQ(GameDataManager::MarginLeft(), 0.3f);
}

TEST(BoardGeometry, AFullGridSpansTheScreenLessTheSideMargins) {
    struct Case {
        ViewMetrics view;
        float columnZeroLeft;
    };
    const Case cases[] = {
        {Phone, ColumnZeroLeft},
        {{5.0f, 1536, 2048}, -3.45f},
        {{6.0f, 1080, 1920}, -3.075f},
    };
    const MapInfo info = Record("1,1,1,1,1,1,1,1,1,1\n1,1,1,1,1,1,1,1,1,1");
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.view.screenWidth << "x" << c.view.screenHeight);
        const auto at = [&](GridPoint point) {
            return GameDataManager::BlockRectByRowCol(point, info, 3.0f, c.view);
        };
        const float w = GameDataManager::BlockWidth(10, c.view);
        const Platform::Rect first = at({0, 0});
        // Points are column first, then row, so {9, 1} is the lower right corner of this grid of
        // 10 by 2.
        const Platform::Rect last = at({9, 1});
        EXPECT_NEAR(first.x, c.columnZeroLeft, Near);
        EXPECT_NEAR(first.yMax(), 3.0f, Near);
        EXPECT_NEAR(first.width, w, Near);
        EXPECT_NEAR(first.height, w, Near);
        // The view is centred on x = 0, so equal margins make the right edge the mirror image of
        // the left one.
        EXPECT_NEAR(last.xMax(), -c.columnZeroLeft, Near);
        EXPECT_NEAR(last.y, 3.0f - 2 * w, Near);

        // The ring of virtual cells one step outside continues the grid.
        const Platform::Rect leftOfFirst = at({-1, 0});
        const Platform::Rect belowBottom = at({0, 2});
        EXPECT_NEAR(leftOfFirst.xMax(), first.x, Near);
        EXPECT_NEAR(leftOfFirst.y, first.y, Near);
        EXPECT_NEAR(belowBottom.yMax(), 3.0f - 2 * w, Near);
        EXPECT_NEAR(belowBottom.x, first.x, Near);
    }
}

// Where whole border rows or columns are empty, the shift is half the difference between opposite
// borders: two empty columns on the left and none on the right give (0 - 2) / 2 = -1 tile, a move
// to the left. The fourth mask has a filled cell in each row and column and is still expected to
// move by 1.5 and 0.5 tiles.
TEST(BoardGeometry, EmptyBordersShiftTheGridToCentreTheFilledPart) {
    struct Case {
        const char* mask;
        float tilesRight;  // shift of column 0 in tile sides
        float tilesDown;   // shift of row 0 in tile sides
    };
    const Case cases[] = {
        {"0,0,1,1,1,1,1,1,1,1\n0,0,1,1,1,1,1,1,1,1", -1.0f, 0.0f},
        {"0,1,1,1,1,1,1,1,1,1", -0.5f, 0.0f},
        {"1,1,1,1,1,1,1,1,1,0", 0.5f, 0.0f},
        {"1,1,1,0,0,0\n0,0,0,1,1,1", 1.5f, 0.5f},
        {"0,0,0,0\n0,1,1,0\n0,1,1,0\n0,1,1,0", 0.0f, -0.5f},
        {"0,0\n0,0\n0,0\n1,1", 0.0f, -1.5f},
    };
    for (const Case& c : cases) {
        const MapInfo info = Record(c.mask);
        const float w = GameDataManager::BlockWidth(
            static_cast<int>(info.m_blockBaseInfoList.front().size()), Phone);
        const Platform::Rect first = GameDataManager::BlockRectByRowCol({0, 0}, info, 2.0f, Phone);
        EXPECT_NEAR(first.x, ColumnZeroLeft + c.tilesRight * w, Near) << c.mask;
        // Moving down lowers the top edge, hence the minus: half a tile down puts it at 2 - 0.5 *
        // w.
        EXPECT_NEAR(first.yMax(), 2.0f - c.tilesDown * w, Near) << c.mask;
    }
}

TEST(BoardGeometry, TheLiveBoardIsCentredBetweenTheBarsAndMadeOfNewCells) {
    MapInfo info = Record("1,1,0\n0,1,1\n1,0,1\n1,1,1");
    info.m_blockBaseInfoList[0][1].animationName = "Owl";
    const MapInfo before = info;
    const float top = 3.0f;
    const float bottom = -4.0f;

    // A tablet, so that a board placed in the default view instead would show.
    const ViewMetrics tablet{5.0f, 1536, 2048};
    const auto board = GameDataManager::BlockInfoListByBaseInfo(info, 123.0f, top, bottom, tablet);

    ASSERT_EQ(board.size(), 4u);
    const float w = GameDataManager::BlockWidth(3, tablet);
    EXPECT_NEAR(board[0][0].rect.x, 0.3f - 5.0f * 0.75f, Near);
    const float gridTop = board[0][0].rect.yMax();
    const float gridBottom = board[3][0].rect.y;
    // The bars fix only the middle, here (3 - 4) / 2 = -0.5. Three columns make a tile 6.9 / 3 =
    // 2.3 wide, so four rows take 9.2, more than the 7 between the bars: the tiles are not shrunk
    // to fit.
    EXPECT_NEAR((gridTop + gridBottom) * 0.5f, (top + bottom) * 0.5f, Near);
    EXPECT_NEAR(gridTop - gridBottom, 4 * w, Near);
    for (const auto& row : board) {
        ASSERT_EQ(row.size(), 3u);
        for (const BlockInfo& cell : row) {
            const BaseBlockInfo& base =
                info.m_blockBaseInfoList[cell.blockIndex.y][cell.blockIndex.x];
            EXPECT_EQ(cell.blockType, base.blockType);
            EXPECT_EQ(cell.animationName, base.animationName);
            EXPECT_EQ(cell.blockIndex, (GridPoint{base.colIndex, base.rowIndex}));
            // Placing the cell on its own under the measured grid top must give the same
            // rectangle, which ties the board to the single-cell function.
            EXPECT_EQ(cell.rect,
                      GameDataManager::BlockRectByRowCol(cell.blockIndex, info, gridTop, tablet));
            EXPECT_NEAR(cell.paddingWidth, 0.02f * w, Near);
            EXPECT_FALSE(cell.selected);
            EXPECT_FALSE(cell.removed);
        }
    }
    EXPECT_EQ(board[0][1].animationName, "Owl");
    EXPECT_EQ(info, before) << "the record is copied, never changed";
}

}  // namespace
}  // namespace TesselGame
