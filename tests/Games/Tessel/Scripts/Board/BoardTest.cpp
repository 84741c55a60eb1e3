/*
 * Checks the board's state and moves on small drawn boards: counting, looking cells up, removing
 * tiles, shuffling kinds, finding a pair to join and choosing what a bomb hits. Lookups and
 * searches return pointers to cells inside the board, so the tests compare addresses with CellAt
 * or turn the cells into points with PointsOf. Taking a tile away changes three things together:
 * its type becomes empty, its removed mark is set and its kind is dropped. The counts and the
 * cleared state checked here follow from those changes.
 */
#include "Games/Tessel/Scripts/Board/Board.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BoardBuilder.h"
#include "Platform/Base/Log.h"
#include "Platform/Base/Random.h"

namespace TesselGame {
namespace {

using Testing::CellAt;
using Testing::MakeBoard;

// Keeps the order of the cells, so comparing the result checks their order as well. The pointers
// must not be null.
std::vector<GridPoint> PointsOf(const std::vector<BlockInfo*>& cells) {
    std::vector<GridPoint> points;
    for (const BlockInfo* cell : cells) {
        points.push_back(cell->blockIndex);
    }
    return points;
}

TEST(Board, CountsComeFromRowZeroAndTheRowList) {
    const Board board = MakeBoard({"A.B", "..."});
    EXPECT_EQ(board.columnCount(), 3);
    EXPECT_EQ(board.rowCount(), 2);
    // A default board has no row 0 to measure, and the column count must still be 0.
    EXPECT_EQ(Board().columnCount(), 0);
    EXPECT_EQ(Board().rowCount(), 0);
}

TEST(Board, FlagByPointReadsCellsAndLogsOnlyInsideTheBoard) {
    const Board board = MakeBoard({"A.*B", "....", "..?C"});
    // A null line means that nothing may be logged. The points outside lie one step past each
    // side: -1 on either axis, column 4 of a board with columns 0 to 3, and row 3 of one with rows
    // 0 to 2.
    const struct {
        GridPoint point;
        BlockType flag;
        const char* line;
    } cases[] = {
        {{0, 0}, BlockType_Fill, "x-->0y---0"}, {{1, 0}, BlockType_None, "x-->1y---0"},
        {{2, 0}, BlockType_None, "x-->2y---0"}, {{2, 2}, BlockType_Fill, "x-->2y---2"},
        {{3, 2}, BlockType_Fill, "x-->3y---2"}, {{-1, 0}, BlockType_None, nullptr},
        {{0, -1}, BlockType_None, nullptr},     {{4, 0}, BlockType_None, nullptr},
        {{0, 3}, BlockType_None, nullptr},
    };
    for (const auto& c : cases) {
        // A new capture for each case, so that the whole log can be compared with one line or
        // none.
        Platform::LogCapture capture;
        EXPECT_EQ(board.flagByPoint(c.point), c.flag) << c.point.x << ", " << c.point.y;
        const std::vector<std::string> expected =
            c.line ? std::vector<std::string>{c.line} : std::vector<std::string>{};
        EXPECT_EQ(capture.Lines(), expected) << c.point.x << ", " << c.point.y;
    }
}

TEST(Board, FlagByPointReadsMissingCellsOfAShortRowAsEmpty) {
    Board board = MakeBoard({"AAA", "AAA"});
    // Only row 1 gets shorter. Row 0 still gives three columns, so (2, 1) lies within the counted
    // width but has no cell behind it.
    board.m_blockInfoList[1].pop_back();
    EXPECT_EQ(board.flagByPoint({2, 1}), BlockType_None);
    EXPECT_EQ(board.flagByPoint({1, 1}), BlockType_Fill);
}

TEST(Board, BlockByPositionGivesSharedEdgesToTheRightAndUpperCell) {
    // Row 0 covers y 1..2 and row 1 covers y 0..1.
    Board board = MakeBoard({"AB", ".*"});
    // Positions have y growing upwards while rows count downwards. The point (0.5, 1.0) is on the
    // edge between the rows and goes to row 0, the upper one; (2.0, 1.5) is on the outer right
    // edge and belongs to no cell. Empty and removed cells are found like filled ones, as (0.5,
    // 0.5) and (1.5, 0.0) show.
    const struct {
        Platform::Vector2 position;
        std::optional<GridPoint> cell;
    } cases[] = {
        {{1.0f, 1.5f}, GridPoint{1, 0}}, {{0.5f, 1.0f}, GridPoint{0, 0}},
        {{1.0f, 1.0f}, GridPoint{1, 0}}, {{0.5f, 0.5f}, GridPoint{0, 1}},
        {{1.5f, 0.0f}, GridPoint{1, 1}}, {{2.0f, 1.5f}, std::nullopt},
        {{0.5f, 2.0f}, std::nullopt},    {{-0.1f, 0.5f}, std::nullopt},
    };
    for (const auto& c : cases) {
        const BlockInfo* found = board.blockByPosition(c.position);
        // Must stop the test on a mismatch, since a found cell leads to reading the expected
        // point, which may be absent.
        ASSERT_EQ(found != nullptr, c.cell.has_value()) << c.position.x << ", " << c.position.y;
        if (found) {
            EXPECT_EQ(found, &CellAt(board, *c.cell)) << c.position.x << ", " << c.position.y;
        }
    }
}

TEST(Board, RemovingTheLastPairClearsTheBoard) {
    Board board = MakeBoard({"A.", "*A"});
    // Only the '*' counts as removed; the '.' at (1, 0) never held a tile. Removing the pair later
    // brings the count from 1 to 3, still without that cell.
    EXPECT_EQ(board.RemovedCount(), 1);
    EXPECT_EQ(board.FilledCount(), 2);
    EXPECT_FALSE(board.IsCleared());

    EXPECT_EQ(board.RemovePair(CellAt(board, {0, 0}), CellAt(board, {1, 1})), Board::kPairScore);
    for (GridPoint point : {GridPoint{0, 0}, GridPoint{1, 1}}) {
        const BlockInfo& cell = CellAt(board, point);
        EXPECT_EQ(cell.blockType, BlockType_None);
        EXPECT_TRUE(cell.removed);
        EXPECT_EQ(cell.animationName, std::nullopt);
    }
    EXPECT_FALSE(CellAt(board, {1, 0}).removed);
    EXPECT_EQ(board.RemovedCount(), 3);
    EXPECT_EQ(board.FilledCount(), 0);
    EXPECT_TRUE(board.IsCleared());
}

TEST(Board, ABoardThatNeverHadTilesIsNotCleared) {
    // There are no filled cells here, so a filled count of 0 is not enough for a board to be
    // cleared.
    EXPECT_FALSE(MakeBoard({"..", ".."}).IsCleared());
    EXPECT_FALSE(Board().IsCleared());
}

TEST(Board, ShuffleMovesOnlyTheKindsOfTheRemainingTiles) {
    const Board before = MakeBoard({"AB.C*", "CDDA?", "BE*E."});
    std::vector<std::string> kindsBefore;
    for (const auto& row : before.m_blockInfoList) {
        for (const BlockInfo& cell : row) {
            // Skips empty cells, removed cells and tiles without a kind, leaving just the names
            // that the shuffle may move.
            if (cell.animationName) {
                kindsBefore.push_back(*cell.animationName);
            }
        }
    }

    // Fixes the draws, so the check that something moved gives the same result on each run.
    Platform::ScopedRandomSeed fixed(3);
    Board after = before;
    after.Shuffle();

    std::vector<std::string> kindsAfter;
    bool anyMoved = false;
    for (std::size_t r = 0; r < before.m_blockInfoList.size(); ++r) {
        for (std::size_t c = 0; c < before.m_blockInfoList[r].size(); ++c) {
            // A copy on purpose: its kind is overwritten with the shuffled one below, after which
            // comparing whole cells shows that no other field has changed.
            BlockInfo was = before.m_blockInfoList[r][c];
            const BlockInfo& is = after.m_blockInfoList[r][c];
            // A cell without a kind must stay so in its place; kinds only change places among the
            // cells that had one.
            ASSERT_EQ(was.animationName.has_value(), is.animationName.has_value()) << r << c;
            if (is.animationName) {
                kindsAfter.push_back(*is.animationName);
                anyMoved = anyMoved || was.animationName != is.animationName;
                was.animationName = is.animationName;
            }
            EXPECT_EQ(was, is) << "only the kind may change, at row " << r << " column " << c;
        }
    }
    // The form with four iterators also fails when the lengths differ, so a lost or doubled kind
    // is noticed.
    EXPECT_TRUE(std::is_permutation(kindsAfter.begin(), kindsAfter.end(), kindsBefore.begin(),
                                    kindsBefore.end()));
    EXPECT_TRUE(anyMoved);
}

TEST(Board, FindFirstJoinablePairTakesTheEarliestFirstTileThenTheEarliestPartner) {
    const struct {
        std::vector<std::string_view> rows;
        std::optional<std::vector<GridPoint>> path;
    } cases[] = {
        // The outer A pair comes first in row-major order, though the B pair is simpler.
        {{"ABBA"}, std::vector<GridPoint>{{0, 0}, {0, 1}, {1, 1}, {2, 1}, {3, 1}, {3, 0}}},
        // (0,0) reaches both later A tiles; the earlier one in row-major order wins.
        {{"A.A", "A.."}, std::vector<GridPoint>{{0, 0}, {1, 0}, {2, 0}}},
        // The first tile has no partner it can reach; the next one does.
        {{"ABC", "DBE", "FGA"}, std::vector<GridPoint>{{1, 0}, {1, 1}}},
        {{"AB", "BA"}, std::nullopt},
        {{"??", "*."}, std::nullopt},
    };
    for (const auto& c : cases) {
        Board board = MakeBoard(c.rows);
        const std::optional<JoinablePair> pair = board.FindFirstJoinablePair();
        ASSERT_EQ(pair.has_value(), c.path.has_value()) << c.rows[0];
        if (pair) {
            EXPECT_EQ(pair->path, *c.path) << c.rows[0];
            // The pair must point at the board's own cells, not at copies, and in the same order
            // as the path runs.
            EXPECT_EQ(pair->first, &CellAt(board, c.path->front())) << c.rows[0];
            EXPECT_EQ(pair->second, &CellAt(board, c.path->back())) << c.rows[0];
        }
    }
}

TEST(Board, BombTargetsEveryTileOfTheTappedKindInRowMajorOrder) {
    Board board = MakeBoard({"AB.A", "*BA?", "?..A"});
    // The tapped tile is one of the targets but gets no special place: (3, 0) comes after (0, 0)
    // because the order is row by row.
    EXPECT_EQ(PointsOf(board.BombTargets(CellAt(board, {3, 0}))),
              (std::vector<GridPoint>{{0, 0}, {3, 0}, {2, 1}, {3, 2}}));
    EXPECT_EQ(PointsOf(board.BombTargets(CellAt(board, {1, 1}))),
              (std::vector<GridPoint>{{1, 0}, {1, 1}}));
}

TEST(Board, BombOnATileWithoutAKindTakesThatTileAlone) {
    // Equal names would also match the other nameless tile and every empty or removed cell.
    Board board = MakeBoard({"A.?", "*?."});
    EXPECT_EQ(PointsOf(board.BombTargets(CellAt(board, {1, 1}))), (std::vector<GridPoint>{{1, 1}}));
}

TEST(Board, DestroyedTilesReadAsEmptyAndCountAsRemoved) {
    Board board = MakeBoard({"AAA"});
    // The targets are collected once, before the loop body runs. Destroying the tapped tile drops
    // its kind, but the list of cells to destroy is already complete by then.
    for (BlockInfo* target : board.BombTargets(CellAt(board, {1, 0}))) {
        Board::DestroyBlock(*target);
    }
    for (std::int32_t x = 0; x < 3; ++x) {
        EXPECT_EQ(board.flagByPoint({x, 0}), BlockType_None);
        EXPECT_EQ(CellAt(board, {x, 0}).animationName, std::nullopt);
    }
    EXPECT_EQ(board.RemovedCount(), 3);
    // Tiles destroyed one by one count towards a cleared board just as a removed pair does.
    EXPECT_TRUE(board.IsCleared());
}

}  // namespace
}  // namespace TesselGame
