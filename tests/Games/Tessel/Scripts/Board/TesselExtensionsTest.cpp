/*
 * Checks the list and grid helpers: shuffling in place, taking an element out by index, ranking
 * kinds by their number of tiles and counting filled cells. The shuffle draws from a shared random
 * source, so the tests that depend on its draws hold a ScopedRandomSeed around the call. Grids
 * come from MaskOf, which allows whole words as kinds, or from MakeBoard, so that the counting
 * helper is tried with both cell types.
 */
#include "Games/Tessel/Scripts/Board/TesselExtensions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

#include "BoardBuilder.h"
#include "Games/Tessel/Scripts/Board/BaseBlockInfo.h"
#include "Platform/Base/Random.h"

namespace TesselGame {
namespace {

TEST(TesselExtensions, ListRandomNeverDrawsTheLastIndex) {
    // Position i swaps with a draw from [0, n - 1): two elements therefore always trade places,
    // and the last element, touched only by the final swap, never ends where it started.
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        Platform::ScopedRandomSeed fixed(seed);
        // The draw range [0, 1) holds only 0: position 0 swaps with itself, then position 1 swaps
        // with position 0, which gives {2, 1} under any seed.
        std::vector<int> two{1, 2};
        TesselExtensions::ListRandom(two);
        EXPECT_EQ(two, (std::vector<int>{2, 1})) << "seed " << seed;

        std::vector<int> three{1, 2, 3};
        TesselExtensions::ListRandom(three);
        // The final swap draws 0 or 1, so the 3 always leaves the last position.
        EXPECT_NE(three.back(), 3) << "seed " << seed;
    }
}

TEST(TesselExtensions, ListRandomLeavesShortListsAlone) {
    std::vector<std::string> one{"Owl"};
    std::vector<std::string> none;
    TesselExtensions::ListRandom(one);
    TesselExtensions::ListRandom(none);
    EXPECT_EQ(one, std::vector<std::string>{"Owl"});
    EXPECT_TRUE(none.empty());
}

TEST(TesselExtensions, ListRandomPermutesRepeatablyUnderAFixedSeed) {
    std::vector<int> original(28);
    std::iota(original.begin(), original.end(), 0);
    // Starts from a new copy and the same seed on each call, so two calls must give the same
    // order.
    auto shuffled = [&original] {
        Platform::ScopedRandomSeed fixed(7);
        std::vector<int> list = original;
        TesselExtensions::ListRandom(list);
        return list;
    };
    const std::vector<int> first = shuffled();
    EXPECT_TRUE(std::is_permutation(first.begin(), first.end(), original.begin()));
    // Does not hang on the chosen seed, since the last element never stays in its place.
    EXPECT_NE(first, original);
    EXPECT_EQ(shuffled(), first);
}

TEST(TesselExtensions, PopAtRemovesAndReturnsTheElement) {
    std::vector<std::optional<std::string>> names{"Bear", "Cow", "Fox"};
    EXPECT_EQ(TesselExtensions::PopAt(names, 1), "Cow");
    EXPECT_EQ(names, (std::vector<std::optional<std::string>>{"Bear", "Fox"}));
}

TEST(TesselExtensions, PopAtOutOfRangeGivesAbsentAndKeepsTheList) {
    const std::vector<std::optional<std::string>> original{"Bear", "Cow"};
    // Covers an index below the range, the first one past the end (the size, 2) and one far beyond
    // it.
    for (int index : {-1, 2, 100}) {
        std::vector<std::optional<std::string>> names = original;
        EXPECT_EQ(TesselExtensions::PopAt(names, index), std::nullopt) << index;
        // The elements are optional themselves, so an absent result alone would not show that
        // nothing was taken; the unchanged list does.
        EXPECT_EQ(names, original) << index;
    }
    std::vector<std::optional<std::string>> empty;
    EXPECT_EQ(TesselExtensions::PopAt(empty, 0), std::nullopt);
}

// Builds a grid from words: "." leaves a default cell, "?" gives a filled cell without a kind, and
// any other word is the kind itself.
std::vector<std::vector<BaseBlockInfo>> MaskOf(const std::vector<std::vector<std::string>>& rows) {
    std::vector<std::vector<BaseBlockInfo>> grid;
    for (const auto& row : rows) {
        std::vector<BaseBlockInfo> cells;
        for (const std::string& name : row) {
            BaseBlockInfo cell;
            if (name != ".") {
                cell.blockType = BlockType_Fill;
                if (name != "?") {
                    cell.animationName = name;
                }
            }
            cells.push_back(cell);
        }
        grid.push_back(std::move(cells));
    }
    return grid;
}

TEST(TesselExtensions, AnimationNameInvertedOrderSortsByCountThenFirstAppearance) {
    auto grid = MaskOf({
        {"Cow", "Owl", "Cow", "."},
        {"Owl", "Owl", "?", "."},
        {"Fox", "Cow", "Owl", "Fox"},
        {"Fox", "Fox", "Owl", "Cow"},
        {"Owl", ".", ".", "."},
    });
    grid[4][1].animationName = "";
    // Counts are held as text. Cow and Fox both have four tiles, and Cow comes first because it
    // appears in row 0 while Fox first appears in row 2. The tile without a kind forms no group.
    const std::vector<KindCountEntry> expected{{"Owl", "6"}, {"Cow", "4"}, {"Fox", "4"}};
    EXPECT_EQ(TesselExtensions::AnimationNameInvertedOrder(grid), expected);
    EXPECT_TRUE(TesselExtensions::AnimationNameInvertedOrder(MaskOf({{".", "."}})).empty());
}

// Past a handful of groups a sort that is not stable reorders equal counts.
TEST(TesselExtensions, AnimationNameInvertedOrderKeepsFirstAppearanceAmongManyGroups) {
    std::vector<std::vector<std::string>> rows;
    std::vector<KindCountEntry> twos;
    std::vector<KindCountEntry> expected;
    for (int kind = 0; kind < 28; ++kind) {
        const std::string name = "Kind" + std::to_string(kind);
        // Every third kind has four tiles, the others two, all in one row each.
        const int tiles = kind % 3 == 0 ? 4 : 2;
        // Builds a row of that many equal names. The expected entry goes straight into the result
        // for four tiles and waits in twos otherwise.
        rows.emplace_back(static_cast<std::size_t>(tiles), name);
        (tiles == 4 ? expected : twos).push_back({name, std::to_string(tiles)});
    }
    for (auto& row : rows) {
        // Fills the rows of two up to four cells with empty ones, so that the grid is rectangular.
        row.resize(4, ".");
    }
    // Ten kinds with four tiles (0, 3, up to 27) come first, then the eighteen with two, each
    // group in order of appearance.
    expected.insert(expected.end(), twos.begin(), twos.end());
    EXPECT_EQ(TesselExtensions::AnimationNameInvertedOrder(MaskOf(rows)), expected);
}

TEST(TesselExtensions, NeedFillBlockNumCountsTilesOfEitherCellType) {
    // Cow, Owl and the tile without a kind make three, so having a name is not required here.
    EXPECT_EQ(TesselExtensions::NeedFillBlockNum(MaskOf({{"Cow", ".", "?"}, {".", "Owl", "."}})),
              3);
    // A, ? and B are counted; the two removed cells and the empty one are not.
    EXPECT_EQ(
        TesselExtensions::NeedFillBlockNum(Testing::MakeBoard({"A.*", "?*B"}).m_blockInfoList), 3);
    EXPECT_EQ(TesselExtensions::NeedFillBlockNum(Testing::MakeBoard({"**", "*."}).m_blockInfoList),
              0);
    // The type is written out because an empty grid has no cell to show which type is meant.
    EXPECT_EQ(TesselExtensions::NeedFillBlockNum(std::vector<std::vector<BlockInfo>>{}), 0);
}

}  // namespace
}  // namespace TesselGame
