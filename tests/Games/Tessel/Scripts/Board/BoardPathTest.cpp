/*
 * Checks the search for a line that joins two tiles of one kind with at most two turns, running
 * through empty cells or the ring one cell wide around the board. Drawn boards fix which of
 * several possible lines is chosen, direct calls fix the results of the single search steps, and a
 * random sweep compares the search with a separate recursive one. In the sweep
 * ReachesWithinTwoTurns says whether a line must exist, and ExpectSoundLine checks the line that
 * was returned. Points are (column, row) with y growing downwards, so -1 and the column or row
 * count lie on the ring.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BoardBuilder.h"
#include "Games/Tessel/Scripts/Board/Board.h"
#include "Platform/Base/Log.h"
#include "Platform/Base/Random.h"

namespace TesselGame {
namespace {

using Testing::CellAt;
using Testing::MakeBoard;

// An empty path means that the two tiles must not join. The order of first and second matters,
// since swapping them can move the turn to the other corner.
struct PathCase {
    const char* what;
    std::vector<std::string_view> rows;
    GridPoint first;
    GridPoint second;
    std::vector<GridPoint> path;
};

class JoinLine : public testing::TestWithParam<PathCase> {};

TEST_P(JoinLine, FollowsTheCandidateOrder) {
    const PathCase& c = GetParam();
    Board board = MakeBoard(c.rows);
    // CellAt looks cells up with at(), so a case whose point lies off its drawn board throws
    // instead of reading past a row.
    EXPECT_EQ(board.CheckToPointCanRemove(CellAt(board, c.first), CellAt(board, c.second)), c.path)
        << c.what;
}

// Boards of four columns and three rows unless drawn otherwise; points are (column, row).
INSTANTIATE_TEST_SUITE_P(
    Board, JoinLine,
    testing::Values(
        PathCase{"straight along a row",
                 {"CDEF", "A..A", "GHIJ"},
                 {0, 1},
                 {3, 1},
                 {{0, 1}, {1, 1}, {2, 1}, {3, 1}}},
        PathCase{"neighbours", {"CDEF", "AAGH", "IJKL"}, {0, 1}, {1, 1}, {{0, 1}, {1, 1}}},
        PathCase{"straight along a column",
                 {"A...", "....", "A..."},
                 {0, 2},
                 {0, 0},
                 {{0, 2}, {0, 1}, {0, 0}}},
        PathCase{"one turn in the first tile's row",
                 {"A..C", "DE.F", "GHAI"},
                 {0, 0},
                 {2, 2},
                 {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}}},
        PathCase{"one turn in the first tile's column",
                 {"ACDE", ".FGH", "..AI"},
                 {0, 0},
                 {2, 2},
                 {{0, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}}},
        PathCase{"both corners free: the turn is at (second.x, first.y)",
                 {"A...", "....", "...A"},
                 {0, 0},
                 {3, 2},
                 {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}, {3, 2}}},
        PathCase{"swapped tiles turn at the other corner",
                 {"A...", "....", "...A"},
                 {3, 2},
                 {0, 0},
                 {{3, 2}, {2, 2}, {1, 2}, {0, 2}, {0, 1}, {0, 0}}},
        PathCase{"over the top of the board",
                 {"ACDA", "EFGH", "IJKL"},
                 {0, 0},
                 {3, 0},
                 {{0, 0}, {0, -1}, {1, -1}, {2, -1}, {3, -1}, {3, 0}}},
        PathCase{"right of the second tile before its left",
                 {".A..", ".B..", ".A.."},
                 {1, 0},
                 {1, 2},
                 {{1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}}},
        PathCase{"below before above",
                 {"....", "AB.A", "...."},
                 {0, 1},
                 {3, 1},
                 {{0, 1}, {0, 2}, {1, 2}, {2, 2}, {3, 2}, {3, 1}}},
        PathCase{"left of the board",
                 {"AB..", "CD..", "AE.."},
                 {0, 0},
                 {0, 2},
                 {{0, 0}, {-1, 0}, {-1, 1}, {-1, 2}, {0, 2}}},
        PathCase{
            "the nearest second corner that works; the run on to the second tile is not listed",
            {"B.A..", "CDEF.", "A...."},
            {2, 0},
            {0, 2},
            {{2, 0}, {3, 0}, {4, 0}, {4, 1}, {4, 2}, {0, 2}}},
        PathCase{"a filled cell next to the second tile closes that direction",
                 {"A....", "XYZW.", "QRAS."},
                 {0, 0},
                 {2, 2},
                 {}},
        PathCase{"more than two turns", {"CDEFG", "A.H.A", "IJKLM"}, {0, 1}, {4, 1}, {}},
        PathCase{
            "different kinds, though a line exists", {"AB..", "....", "...."}, {0, 0}, {1, 0}, {}},
        PathCase{"the same cell twice", {"A...", "....", "...."}, {0, 0}, {0, 0}, {}},
        PathCase{"two tiles without a kind", {"??..", "....", "...."}, {0, 0}, {1, 0}, {}},
        PathCase{
            "a tile without a kind and a named one", {"?A..", "....", "...."}, {0, 0}, {1, 0}, {}}),
    [](const testing::TestParamInfo<PathCase>& info) {
        // Test names may not contain spaces or punctuation, so the index serves as the name and
        // the description appears in the failure message instead.
        return "case" + std::to_string(info.index);
    });

TEST(Board, JoinLogsEveryPointOfTheLineAndNothingWhenThereIsNone) {
    Board board = MakeBoard({"A.A", "B.C"});
    {
        Platform::LogCapture capture;
        board.CheckToPointCanRemove(CellAt(board, {0, 0}), CellAt(board, {2, 0}));
        std::vector<std::string> joinLines;
        for (const std::string& line : capture.Lines()) {
            // Searching backwards from position 0 can only match at the very start, which makes
            // this a prefix test. Lines of any other form logged during the search are left out of
            // the comparison.
            if (line.rfind("路径:", 0) == 0) {
                joinLines.push_back(line);
            }
        }
        EXPECT_EQ(joinLines,
                  (std::vector<std::string>{"路径:X->0 Y->0", "路径:X->1 Y->0", "路径:X->2 Y->0"}));
    }
    // The first capture has ended with its block, so this one holds only the second call. B and C
    // differ in kind, so there is no line to log although the cell between them is empty.
    Platform::LogCapture capture;
    board.CheckToPointCanRemove(CellAt(board, {0, 1}), CellAt(board, {2, 1}));
    EXPECT_TRUE(std::none_of(capture.Lines().begin(), capture.Lines().end(),
                             [](const std::string& line) { return line.rfind("路径:", 0) == 0; }));
}

TEST(Board, StepsOfTheSearch) {
    const Board board = MakeBoard({"A.B.", "..C.", "D..."});
    // The arguments are the start, the end, the fixed coordinate and whether the run goes along a
    // row. From 3 to 1 in row 2 both ends are listed, in the direction of travel.
    EXPECT_EQ(Board::rangeListTwoPoint(3, 1, 2, true),
              (std::vector<GridPoint>{{3, 2}, {2, 2}, {1, 2}}));
    // With false the fixed coordinate is the column, so x stays 5 while y runs from 0 to 2.
    EXPECT_EQ(Board::rangeListTwoPoint(0, 2, 5, false),
              (std::vector<GridPoint>{{5, 0}, {5, 1}, {5, 2}}));
    // Equal ends give one point, not an empty list.
    EXPECT_EQ(Board::rangeListTwoPoint(4, 4, 1, true), (std::vector<GridPoint>{{4, 1}}));

    // The flags choose vertical and then increasing, and the last argument is the furthest
    // coordinate. Going right from (0, 0), the empty (1, 0) is listed and the B at (2, 0) ends the
    // run.
    EXPECT_EQ(board.findNeighborPointList({0, 0}, false, true, 4),
              (std::vector<GridPoint>{{1, 0}}));
    // Going down, the run passes the last row, 2, and includes the ring point at the limit, 3.
    EXPECT_EQ(board.findNeighborPointList({3, 1}, true, true, 3),
              (std::vector<GridPoint>{{3, 2}, {3, 3}}));
    // Going left, the run ends on the ring at -1, whatever limit is passed for the other
    // direction.
    EXPECT_EQ(board.findNeighborPointList({1, 1}, false, false, 4),
              (std::vector<GridPoint>{{0, 1}, {-1, 1}}));
    // A start already on the left ring has nothing further left.
    EXPECT_EQ(board.findNeighborPointList({-1, 0}, false, false, 4), std::vector<GridPoint>{});
    // The B directly above (2, 1) blocks the first step, so the list is empty.
    EXPECT_EQ(board.findNeighborPointList({2, 1}, true, false, 3), std::vector<GridPoint>{});

    // An empty point in the first point's row or column reduces one turn to a straight run.
    EXPECT_EQ(board.matchOneCorner({0, 0}, {1, 0}), (std::vector<GridPoint>{{0, 0}, {1, 0}}));
    EXPECT_EQ(board.matchOneCorner({0, 0}, {0, -1}), (std::vector<GridPoint>{{0, 0}, {0, -1}}));
    // Both corners, (1, 0) and (0, 1), are empty here; the one in the first point's row is taken.
    EXPECT_EQ(board.matchOneCorner({0, 0}, {1, 1}),
              (std::vector<GridPoint>{{0, 0}, {1, 0}, {1, 1}}));
    // Only the points between the ends have to be empty. The end (2, 0) holds a B and is still
    // reached, as this step does not compare kinds.
    EXPECT_EQ(board.matchNoCorner({0, 0}, {2, 0}),
              (std::vector<GridPoint>{{0, 0}, {1, 0}, {2, 0}}));
    // The B at (2, 0) now lies between the ends and breaks the run.
    EXPECT_EQ(board.matchNoCorner({0, 0}, {3, 0}), std::vector<GridPoint>{});
    // The points share neither a row nor a column, so no straight run exists.
    EXPECT_EQ(board.matchNoCorner({0, 0}, {1, 1}), std::vector<GridPoint>{});
    EXPECT_EQ(board.matchNoCorner({1, 1}, {1, 1}), (std::vector<GridPoint>{{1, 1}}));
}

// Joinable by brute force: some line of at most three straight runs inside the ring around the
// board, through empty points only.
bool ReachesWithinTwoTurns(const Board& board, GridPoint from, GridPoint to, int direction,
                           int turns) {
    // Opposite directions stand two places apart, so (d + 2) % 4 is the way back: right is 0 and
    // left is 2.
    static constexpr GridPoint kSteps[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    for (int d = 0; d < 4; ++d) {
        // A line may not double back on itself. At the start direction is -1 and nothing is
        // excluded.
        if (direction >= 0 && d == (direction + 2) % 4) {
            continue;
        }
        // The first step costs no turn, whichever way it goes, and neither does going straight on.
        // Right, down, right uses two turns, so one more change of direction would make three and
        // is skipped.
        const int used = (direction < 0 || d == direction) ? turns : turns + 1;
        if (used > 2) {
            continue;
        }
        const GridPoint next{from.x + kSteps[d].x, from.y + kSteps[d].y};
        // The ring itself is allowed: x may be -1 or columnCount(), y may be -1 or rowCount(), but
        // nothing beyond.
        if (next.x < -1 || next.y < -1 || next.x > board.columnCount() ||
            next.y > board.rowCount()) {
            continue;
        }
        // The target must be tested before the emptiness check, because it holds a tile and would
        // otherwise never be entered.
        if (next == to) {
            return true;
        }
        // No list of visited points is needed for this to end: each straight run stops at the
        // ring, and at most two turns allow only three runs.
        if (board.flagByPoint(next) == BlockType_None &&
            ReachesWithinTwoTurns(board, next, to, d, used)) {
            return true;
        }
    }
    return false;
}

// The listed points are the line's ends and corners with runs of points between them left out
// at most once (between the second corner and the second tile); every point the line passes lies
// on empty cells inside the ring, and the line turns at most twice.
void ExpectSoundLine(const Board& board, const std::vector<GridPoint>& path, GridPoint a,
                     GridPoint b) {
    // Needed before front() and back(), which are undefined on an empty vector. A failed ASSERT
    // leaves only this function, so the sweep goes on with the next pair.
    ASSERT_GE(path.size(), 2u);
    EXPECT_EQ(path.front(), a);
    EXPECT_EQ(path.back(), b);
    int turns = 0;
    GridPoint lastStep{0, 0};
    for (std::size_t i = 1; i < path.size(); ++i) {
        const GridPoint from = path[i - 1];
        const GridPoint to = path[i];
        // Later lines rely on this: walking by single steps towards a point that is not in the
        // same row or column could miss it and never end.
        ASSERT_TRUE(from.x == to.x || from.y == to.y) << "a diagonal step at " << i;
        // A repeated point would give the step (0, 0), which would also be miscounted as a turn.
        ASSERT_FALSE(from == to) << "a repeated point at " << i;
        // Reduces the distance to its sign on each axis, so a jump from (4, 2) to (0, 2) becomes
        // the step (-1, 0).
        const GridPoint step{(to.x > from.x) - (to.x < from.x), (to.y > from.y) - (to.y < from.y)};
        // The first segment has no earlier one to differ from, so it cannot count as a turn.
        if (i > 1 && !(step == lastStep)) {
            ++turns;
        }
        lastStep = step;
        // Visits the points that a jump leaves out as well: from (4, 2) to (0, 2) it checks x = 4,
        // 3, 2 and 1. The end is left to the next segment as its start, so the second tile, which
        // is filled, is not tested for emptiness.
        for (GridPoint p = from; !(p == to); p = {p.x + step.x, p.y + step.y}) {
            EXPECT_GE(p.x, -1);
            EXPECT_GE(p.y, -1);
            EXPECT_LE(p.x, board.columnCount());
            EXPECT_LE(p.y, board.rowCount());
            // The first tile is still on the board and is the one filled cell the walk may stand
            // on.
            if (!(p == a)) {
                EXPECT_EQ(board.flagByPoint(p), BlockType_None) << p.x << ", " << p.y;
            }
        }
    }
    EXPECT_LE(turns, 2);
}

TEST(Board, JoinsExactlyThePairsThatALineOfTwoTurnsConnects) {
    // A fixed seed gives the same boards on every run, so a failure can be reproduced from its
    // round number.
    Platform::RandomGenerator random(20240601);
    int joined = 0;
    int apart = 0;
    for (int round = 0; round < 60; ++round) {
        const int columns = random.Range(2, 8);
        const int rows = random.Range(2, 8);
        std::vector<std::string> text(rows, std::string(columns, '.'));
        for (std::string& row : text) {
            for (char& cell : row) {
                if (random.Value() < 0.65f) {
                    cell = static_cast<char>('A' + random.Range(0, 3));
                }
            }
        }
        // The views point into text, which must live until MakeBoard returns; the board keeps its
        // own copies of the letters.
        Board board = MakeBoard(std::vector<std::string_view>(text.begin(), text.end()));
        for (const auto& firstRow : board.m_blockInfoList) {
            for (const BlockInfo& first : firstRow) {
                for (const auto& secondRow : board.m_blockInfoList) {
                    for (const BlockInfo& second : secondRow) {
                        // Leaves pairs of distinct tiles of one kind. Each such pair comes up in
                        // both orders, which matters because the search treats the first and
                        // second tile differently.
                        if (first.blockType != BlockType_Fill ||
                            second.blockType != BlockType_Fill ||
                            first.animationName != second.animationName ||
                            first.blockIndex == second.blockIndex) {
                            continue;
                        }
                        const std::vector<GridPoint> path =
                            board.CheckToPointCanRemove(first, second);
                        // Starts with no direction (-1) and no turns used.
                        const bool reachable = ReachesWithinTwoTurns(board, first.blockIndex,
                                                                     second.blockIndex, -1, 0);
                        ASSERT_EQ(!path.empty(), reachable)
                            << "board " << round << " from " << first.ToString() << " to "
                            << second.ToString();
                        if (reachable) {
                            ExpectSoundLine(board, path, first.blockIndex, second.blockIndex);
                            ++joined;
                        } else {
                            ++apart;
                        }
                    }
                }
            }
        }
    }
    // The sweep must have met both outcomes to mean anything.
    EXPECT_GT(joined, 0);
    EXPECT_GT(apart, 0);
}

}  // namespace
}  // namespace TesselGame
