/*
 * Checks a cell's text form and which points its rectangle contains.
 */
#include "Games/Tessel/Scripts/Board/BlockInfo.h"

#include <gtest/gtest.h>

namespace TesselGame {
namespace {

TEST(BlockInfo, TextFormNamesRowThenColumn) {
    BlockInfo cell;
    // The index is stored as (column, row) but printed row first, so {5, 2} reads as row 2, col 5.
    cell.blockIndex = {5, 2};
    EXPECT_EQ(cell.ToString(), "This block row:2 col:5");
}

TEST(BlockInfo, ContainsItsLeftAndLowerEdgesButNotTheOthers) {
    BlockInfo cell;
    // Position, then size: x runs from 1.0 up to but not including 1.5, y from 2.0 up to but not
    // including 2.5.
    cell.rect = {1.0f, 2.0f, 0.5f, 0.5f};
    const struct {
        Platform::Vector2 point;
        bool inside;
    } cases[] = {
        {{1.0f, 2.0f}, true},    {{1.25f, 2.25f}, true}, {{1.49f, 2.49f}, true},
        {{1.5f, 2.25f}, false},  {{1.25f, 2.5f}, false}, {{0.99f, 2.25f}, false},
        {{1.25f, 1.99f}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(cell.checkCurrentBlock(c.point), c.inside) << c.point.x << ", " << c.point.y;
    }
}

}  // namespace
}  // namespace TesselGame
