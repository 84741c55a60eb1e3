/*
 * Checks ClearSearch::Solve against a plain exhaustive search on 1000 random boards, then against
 * hand-written boards with known answers, and last with no time to search. A random drawing is
 * built into a new board for each consumer: Explore finds the true answer, Solve gives its own,
 * Clears replays the returned moves, and GreedyClears shows whether searching was needed at all.
 * Explore and Clears both judge a join by the board's own CheckToPointCanRemove, so a wrong notion
 * of the rules inside the solver would show up as a disagreement.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "ClearSearch.h"
#include "Games/Tessel/Scripts/Board/BoardBuilder.h"

namespace TesselLevels {
namespace {

using TesselGame::BlockInfo;
using TesselGame::Board;
using TesselGame::Testing::CellAt;
using TesselGame::Testing::MakeBoard;

// Has to be more than any board here needs, since the tests that use it take an Unknown outcome as
// a failure.
constexpr auto kPlentyOfTime = std::chrono::seconds(10);

// Every order of every joinable pair, with no shortcut but remembering the boards already seen:
// whether some order clears the board, and the fewest tiles left where no pair joins.
struct Exhaustive {
    bool clearable = false;
    // The maximum is only a starting value for std::min; a finished result holds 0 for a cleared
    // board or the tile count of a dead end.
    int fewestAtDeadEnd = std::numeric_limits<int>::max();
};

// The text is the key of Explore's memo, so boards that play differently must give different text.
// Names follow one another without a separator, which is unambiguous while all have one length and
// none is a dot.
std::string Picture(const Board& board) {
    std::string picture;
    for (const auto& row : board.m_blockInfoList) {
        for (const BlockInfo& cell : row) {
            picture += cell.animationName ? *cell.animationName : ".";
        }
        picture += "\n";
    }
    return picture;
}

// Depth-first over all joinable pairs, using the caller's board as scratch space: each removal is
// undone from copies before the next pair is tried. The test reads the board's FilledCount
// afterwards and relies on getting it back whole.
Exhaustive Explore(Board& board, std::map<std::string, Exhaustive>& seen) {
    const std::string picture = Picture(board);
    if (const auto known = seen.find(picture); known != seen.end()) {
        return known->second;
    }
    // The pointers stay valid through the recursion because cells are overwritten in place and the
    // rows are never resized.
    std::vector<BlockInfo*> tiles;
    for (auto& row : board.m_blockInfoList) {
        for (BlockInfo& cell : row) {
            if (cell.blockType == TesselGame::BlockType_Fill) {
                tiles.push_back(&cell);
            }
        }
    }
    Exhaustive found;
    if (tiles.empty()) {
        found = {true, 0};
    }
    bool moved = false;
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        for (std::size_t j = i + 1; j < tiles.size(); ++j) {
            if (board.CheckToPointCanRemove(*tiles[i], *tiles[j]).empty()) {
                continue;
            }
            moved = true;
            // Copies must be taken before RemovePair, as the pointers refer to the very cells it
            // changes.
            const BlockInfo first = *tiles[i];
            const BlockInfo second = *tiles[j];
            board.RemovePair(*tiles[i], *tiles[j]);
            const Exhaustive below = Explore(board, seen);
            found.clearable = found.clearable || below.clearable;
            found.fewestAtDeadEnd = std::min(found.fewestAtDeadEnd, below.fewestAtDeadEnd);
            *tiles[i] = first;
            *tiles[j] = second;
        }
    }
    // A dead end is a board with tiles but no move. For "AAA", taking a pair leaves one tile that
    // has no partner, so that level reports 1 and the minimum carries it up.
    if (!tiles.empty() && !moved) {
        found.fewestAtDeadEnd = static_cast<int>(tiles.size());
    }
    // Storing the result only now is enough: every step down has two tiles fewer, so a board
    // cannot turn up again within its own exploration.
    seen.emplace(picture, found);
    return found;
}

// Replays the moves with the game's own rules; answers whether they clear the board.
bool Clears(Board board, const std::vector<ClearSearch::Move>& moves) {
    for (const auto& [a, b] : moves) {
        BlockInfo& first = CellAt(board, a);
        BlockInfo& second = CellAt(board, b);
        // Each move must be legal at its own place in the sequence, not just on the starting
        // board, because earlier removals open the paths for later ones.
        if (board.CheckToPointCanRemove(first, second).empty()) {
            return false;
        }
        board.RemovePair(first, second);
    }
    return board.FilledCount() == 0;
}

// Takes the first joinable pair in row-major order until none is left, as auto-connect would.
bool GreedyClears(Board board) {
    while (const auto pair = board.FindFirstJoinablePair()) {
        board.RemovePair(*pair->first, *pair->second);
    }
    return board.FilledCount() == 0;
}

// Small dense boards with kinds dealt in pairs, two or four tiles of most kinds as in a real deal:
// many of them cannot be cleared.
std::vector<std::string> RandomBoard(std::mt19937& random) {
    const int rows = std::uniform_int_distribution<int>(3, 4)(random);
    const int columns = std::uniform_int_distribution<int>(3, 4)(random);
    std::vector<std::string> drawn(static_cast<std::size_t>(rows), std::string(columns, '.'));
    std::vector<std::pair<int, int>> cells;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            if (std::uniform_int_distribution<int>(0, 9)(random) < 9) {
                cells.emplace_back(r, c);
            }
        }
    }
    std::shuffle(cells.begin(), cells.end(), random);
    // Rounds down to an even count, then caps it at 12 to keep the exhaustive search small: 15
    // cells become 14, then 12. The shuffle before it makes the dropped cells random ones.
    cells.resize(std::min<std::size_t>(cells.size() / 2 * 2, 12));
    const int pairs = static_cast<int>(cells.size() / 2);
    // With 12 cells there are 6 pairs and 3 to 6 kinds: 3 kinds get four tiles each, 6 kinds get
    // two. With no cells the range is 0 to 0, and the loop below never reaches its modulo by zero.
    const int kinds = std::uniform_int_distribution<int>((pairs + 1) / 2, pairs)(random);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        drawn[static_cast<std::size_t>(cells[i].first)][static_cast<std::size_t>(cells[i].second)] =
            static_cast<char>('A' + (i / 2) % static_cast<std::size_t>(kinds));
    }
    return drawn;
}

TEST(ClearSearch, AgreesWithTryingEveryOrderOnSmallBoards) {
    // The fixed seed repeats the same boards on every run with one standard library; the
    // distributions may differ between libraries, so the minimum counts at the end leave some
    // slack.
    std::mt19937 random(20261224);
    int cleared = 0;
    int stuck = 0;
    int clearedOnlyBySearching = 0;
    for (int round = 0; round < 1000; ++round) {
        const std::vector<std::string> drawn = RandomBoard(random);
        // These views point into drawn, which has to outlive them.
        const std::vector<std::string_view> rows(drawn.begin(), drawn.end());
        std::string picture;
        for (const std::string& row : drawn) {
            picture += row + "\n";
        }
        Board board = MakeBoard(rows);
        std::map<std::string, Exhaustive> seen;
        const Exhaustive expected = Explore(board, seen);

        const ClearSearch::Result result = ClearSearch::Solve(MakeBoard(rows), kPlentyOfTime);
        // Unknown must be ruled out first, or the next check would let it pass as a correct answer
        // for a stuck board.
        ASSERT_NE(result.outcome, ClearSearch::Outcome::Unknown) << picture;
        ASSERT_EQ(result.outcome == ClearSearch::Outcome::Cleared, expected.clearable) << picture;
        if (expected.clearable) {
            ++cleared;
            EXPECT_TRUE(Clears(MakeBoard(rows), result.moves)) << picture;
            EXPECT_EQ(result.fewestTilesAtDeadEnd, 0);
            clearedOnlyBySearching += GreedyClears(MakeBoard(rows)) ? 0 : 1;
        } else {
            ++stuck;
            // A board the search gives up as locked may still have pairs to take on the way down.
            ASSERT_TRUE(result.fewestTilesAtDeadEnd) << picture;
            // Explore's figure is the true minimum, so the solver may report a worse dead end but
            // never a better one.
            EXPECT_GE(*result.fewestTilesAtDeadEnd, expected.fewestAtDeadEnd) << picture;
            EXPECT_LT(*result.fewestTilesAtDeadEnd, board.FilledCount() + 1) << picture;
        }
    }
    // The sample must hold each kind of board, or the comparison proves little.
    EXPECT_GT(cleared, 300);
    EXPECT_GT(stuck, 30);
    EXPECT_GT(clearedOnlyBySearching, 10);
}

struct Case {
    const char* what;
    std::vector<std::string_view> rows;
    ClearSearch::Outcome outcome;
    // -1 stands for a result that carries no figure, matching the value_or(-1) in the test.
    int fewestTilesAtDeadEnd;
};

class SolveCase : public testing::TestWithParam<Case> {};

TEST_P(SolveCase, Decides) {
    const Case& c = GetParam();
    const ClearSearch::Result result = ClearSearch::Solve(MakeBoard(c.rows), kPlentyOfTime);
    EXPECT_EQ(result.outcome, c.outcome) << c.what;
    EXPECT_EQ(result.fewestTilesAtDeadEnd.value_or(-1), c.fewestTilesAtDeadEnd) << c.what;
    if (c.outcome == ClearSearch::Outcome::Cleared) {
        EXPECT_TRUE(Clears(MakeBoard(c.rows), result.moves)) << c.what;
    }
}

// The rows view string literals, which live as long as the program. In {"CAB", "CBA"} the two Cs
// can go, which leaves the locked square of the case before it, hence 4 and not 6.
INSTANTIATE_TEST_SUITE_P(
    Boards, SolveCase,
    testing::Values(
        Case{"no tiles at all", {"..", ".."}, ClearSearch::Outcome::Cleared, 0},
        Case{"two kinds crosswise in a square", {"AB", "BA"}, ClearSearch::Outcome::Stuck, 4},
        Case{"the square lock with more to take first",
             {"CAB", "CBA"},
             ClearSearch::Outcome::Stuck,
             4},
        Case{"the square opens when one of its kinds has another pair",
             {"AB", "BA", "A.", "A."},
             ClearSearch::Outcome::Cleared,
             0},
        Case{"through the ring around the board", {"ABBA"}, ClearSearch::Outcome::Cleared, 0},
        Case{"a tile without a kind is never taken", {"AA?"}, ClearSearch::Outcome::Stuck, -1},
        Case{"an odd tile of a kind is left over", {"AAA"}, ClearSearch::Outcome::Stuck, 1}));

// A search cut short must not be mistaken for proof that the board is stuck, nor hand out a
// partial list of moves.
TEST(ClearSearch, ABoardOutOfTimeIsUnknownNotAGuess) {
    const ClearSearch::Result result =
        ClearSearch::Solve(MakeBoard({"ABCD", "DCBA", "BADC"}), std::chrono::seconds(0));
    EXPECT_EQ(result.outcome, ClearSearch::Outcome::Unknown);
    EXPECT_TRUE(result.moves.empty());
}

}  // namespace
}  // namespace TesselLevels
