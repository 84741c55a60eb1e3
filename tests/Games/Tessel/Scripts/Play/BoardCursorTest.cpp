/*
 * Checks where a board cursor first stands and where an arrow takes it. Boards are drawn as text,
 * one string to a row, and points are column then row, counted from zero. The cursor keeps no
 * state here: each call is given the board and, for a move, the starting point and the step.
 */
#include "Games/Tessel/Scripts/Play/BoardCursor.h"

#include <gtest/gtest.h>

#include "Games/Tessel/Scripts/Board/BoardBuilder.h"

namespace TesselGame::Testing {
namespace {

// Steps: x columns to the right, y rows down.
constexpr GridPoint Right{1, 0};
constexpr GridPoint Left{-1, 0};
constexpr GridPoint Up{0, -1};
constexpr GridPoint Down{0, 1};

struct CursorCase {
    const char* what;
    GridPoint from;
    GridPoint step;
    GridPoint to;
};

TEST(BoardCursorTest, AnArrowSkipsEmptyCellsToTheNextTileAndLeavesItsLineOnlyWhenItMust) {
    // Removed cells ('*') are as empty as the holes of the mask ('.').
    const Board board = MakeBoard({
        "A..*B.",
        ".C....",
        "D.*..E",
        "......",
        "..F...",
    });
    // Going up from (5, 2), column 5 holds no tile, so those higher up compete: B at (4, 0) is one
    // column aside and beats C at (1, 1), which is a row closer but four columns aside.
    const CursorCase cases[] = {
        {"over holes and removed cells in a row", {0, 0}, Right, {4, 0}},
        {"down a column over empty cells", {0, 0}, Down, {0, 2}},
        {"nothing further in the row: the nearest tile ahead", {4, 0}, Right, {5, 2}},
        {"nothing below in its column: the nearest tile below", {1, 1}, Down, {0, 2}},
        {"nothing in the column above: the nearest tile above", {5, 2}, Up, {4, 0}},
        {"from an empty cell (a tile removed under the cursor)", {3, 0}, Left, {0, 0}},
        {"no tile ahead at all: it stays", {2, 4}, Down, {2, 4}},
        {"at the edge: it stays", {0, 0}, Left, {0, 0}},
    };
    for (const CursorCase& test : cases) {
        SCOPED_TRACE(test.what);
        EXPECT_EQ(BoardCursor::Next(board, test.from, test.step), test.to);
    }
}

TEST(BoardCursorTest, StartsOnTheTileNearestTheMiddleAndNowhereOnAnEmptyBoard) {
    EXPECT_EQ(BoardCursor::Start(MakeBoard({"AB.", ".CD", "E.F"})), (GridPoint{1, 1}));
    // The four corners are equally far from the middle, and the tie goes to the top left one.
    EXPECT_EQ(BoardCursor::Start(MakeBoard({"A..B", "....", "C..D"})), (GridPoint{0, 0}));
    EXPECT_FALSE(BoardCursor::Start(MakeBoard({"..", "**"})).has_value());
}

}  // namespace
}  // namespace TesselGame::Testing
