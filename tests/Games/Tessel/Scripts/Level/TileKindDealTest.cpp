/*
 * Checks how animal kinds are dealt onto the filled cells of a board: how many kinds are used, how
 * many cells each gets, and that the random seed changes the result. A helper builds bare masks,
 * Deal fills them in place, and the tests then read the cells back. Random seeds are fixed in
 * scope before each deal, so a failure repeats.
 */
#include "Games/Tessel/Scripts/Level/TileKindDeal.h"

#include "Games/Tessel/Scripts/Level/AnimalKinds.h"
#include "Platform/Base/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>

namespace TesselGame {
namespace {

// A grid 10 wide whose filled cells alternate with empty ones, filled cells in all.
std::vector<std::vector<BaseBlockInfo>> Mask(int filled) {
    std::vector<std::vector<BaseBlockInfo>> grid;
    int placed = 0;
    // The second condition gives Mask(0) one row of empty cells instead of a grid without rows.
    while (placed < filled || grid.empty()) {
        auto& row = grid.emplace_back(10);
        // The size already counts the new row, so the first row starts at column 1 and the next at
        // column 0, five cells to a row. Mask(8) fills columns 1, 3, 5, 7, 9 and then 0, 2, 4.
        for (std::size_t column = (grid.size() % 2); column < 10 && placed < filled; column += 2) {
            row[column].blockType = BlockType_Fill;
            ++placed;
        }
    }
    return grid;
}

TEST(TileKindDeal, KindCountGrowsWithTheBoardFromFourToTwentyTwo) {
    // Neighbouring sizes pin the steps: 13 cells still give 4 kinds and 14 give 5; 58 give 21 and
    // 59 reach the ceiling of 22.
    const std::pair<int, int> cases[] = {{0, 4},   {8, 4},   {13, 4},  {14, 5},   {16, 6},
                                         {57, 21}, {58, 21}, {59, 22}, {100, 22}, {5000, 22}};
    for (const auto& [filled, kinds] : cases) {
        EXPECT_EQ(TileKindDeal::KindCount(filled), kinds) << filled << " filled cells";
    }
}

TEST(TileKindDeal, EveryKindLiesOnAnEvenNumberOfCells) {
    struct Case {
        int filled;
        std::vector<int> tilesPerKind;  // most first
    };
    // Cells are dealt in pairs, spread as evenly as possible over the kinds. 100 cells make 50
    // pairs for 22 kinds: two pairs each uses 44, and the 6 left over lift six kinds to 6 cells.
    // With 6 cells there are only three pairs, so three kinds appear.
    const Case cases[] = {
        {0, {}},
        {6, {2, 2, 2}},
        {8, {2, 2, 2, 2}},
        {13, {4, 4, 2, 2}},
        {14, {4, 4, 2, 2, 2}},
        {58, {4, 4, 4, 4, 4, 4, 4, 4, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2}},
        {59, {4, 4, 4, 4, 4, 4, 4, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2}},
        {100, {6, 6, 6, 6, 6, 6, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4}},
    };
    const std::set<std::string> known(AnimalKinds.begin(), AnimalKinds.end());
    Platform::ScopedRandomSeed seed(7);
    for (const Case& c : cases) {
        auto grid = Mask(c.filled);
        TileKindDeal::Deal(grid);

        std::map<std::string, int> tiles;
        const BaseBlockInfo* lastFilled = nullptr;
        int nameless = 0;
        for (std::size_t r = 0; r < grid.size(); ++r) {
            for (std::size_t col = 0; col < grid[r].size(); ++col) {
                const BaseBlockInfo& cell = grid[r][col];
                // Mask sets no indexes, so Deal has to write them, on empty cells as well as
                // filled ones.
                EXPECT_EQ(cell.rowIndex, static_cast<int>(r));
                EXPECT_EQ(cell.colIndex, static_cast<int>(col));
                if (cell.blockType != BlockType_Fill) {
                    EXPECT_FALSE(cell.animationName) << "an empty cell got a kind";
                    continue;
                }
                // The scan runs row by row, so after the loops this points at the last filled cell
                // in reading order.
                lastFilled = &cell;
                if (cell.animationName) {
                    EXPECT_TRUE(known.contains(*cell.animationName)) << *cell.animationName;
                    ++tiles[*cell.animationName];
                } else {
                    ++nameless;
                }
            }
        }
        std::vector<int> counts;
        for (const auto& [name, count] : tiles) {
            counts.push_back(count);
        }
        // The map is ordered by name, and which kinds get the extra pairs depends on the seed, so
        // only the sorted counts can be compared.
        std::sort(counts.begin(), counts.end(), std::greater<>());
        EXPECT_EQ(counts, c.tilesPerKind) << c.filled << " filled cells";
        EXPECT_EQ(nameless, c.filled % 2) << c.filled << " filled cells";
        if (c.filled % 2 == 1) {
            EXPECT_FALSE(lastFilled->animationName) << "the last filled cell is the nameless one";
        }
    }
}

TEST(TileKindDeal, DifferentDealsUseDifferentKindsAndPlaces) {
    std::set<std::set<std::string>> kindSets;
    // Which cells share a kind, whatever the kinds are: each cell as the rank of its kind's first
    // appearance. Shuffling only the kinds would deal the same pairs on the same cells.
    std::set<std::vector<int>> pairings;
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        Platform::ScopedRandomSeed fixed(seed * 1000);
        auto grid = Mask(8);
        TileKindDeal::Deal(grid);
        std::set<std::string> kinds;
        std::vector<std::string> firstSeen;
        std::vector<int> pairing;
        for (const auto& row : grid) {
            for (const auto& cell : row) {
                if (!cell.animationName) {
                    continue;
                }
                kinds.insert(*cell.animationName);
                auto rank = std::find(firstSeen.begin(), firstSeen.end(), *cell.animationName);
                if (rank == firstSeen.end()) {
                    // Insertion may move the vector's storage, so the iterator is taken anew from
                    // insert. Kinds met as Fox, Owl, Fox, Deer give the ranks 0, 1, 0, 2.
                    rank = firstSeen.insert(firstSeen.end(), *cell.animationName);
                }
                pairing.push_back(static_cast<int>(rank - firstSeen.begin()));
            }
        }
        kindSets.insert(kinds);
        pairings.insert(pairing);
    }
    // Two different results among the six seeds are enough, since single deals may coincide.
    EXPECT_GT(kindSets.size(), 1u) << "the kinds must come from a shuffled list";
    EXPECT_GT(pairings.size(), 1u) << "the pairs must lie on shuffled cells";
}

}  // namespace
}  // namespace TesselGame
