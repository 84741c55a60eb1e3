#include "Games/Tessel/Scripts/Level/PlaySession.h"

#include "Games/Tessel/Scripts/Board/BoardBuilder.h"
#include "Games/Tessel/Scripts/Level/GameFolders.h"
#include "Games/Tessel/Scripts/Player/GameData.h"
#include "Games/Tessel/Scripts/Player/PreferenceKeys.h"
#include "Platform/Store/Preferences.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace TesselGame {
namespace {

using Testing::CellAt;
using Testing::MakeBoard;

// The tools' stored counts live in the preferences.
class PlaySessionTest : public testing::Test {
protected:
    void SetTools(int refresh, int autoConnect, int bomb) {
        Platform::Preferences::SetInt(PreferenceKeys::RefreshMap.name, refresh);
        Platform::Preferences::SetInt(PreferenceKeys::AutoConnect.name, autoConnect);
        Platform::Preferences::SetInt(PreferenceKeys::UseBomb.name, bomb);
    }
    static std::vector<std::string> Kinds(const Board& board) {
        std::vector<std::string> kinds;
        for (const auto& row : board.m_blockInfoList) {
            for (const BlockInfo& cell : row) {
                kinds.push_back(cell.animationName.value_or("."));
            }
        }
        return kinds;
    }

    Testing::GameFolders folders_;
};

TEST_F(PlaySessionTest, ALevelIsWonByTappingEveryJoinablePairInTurn) {
    const std::vector<std::vector<std::string_view>> boards = {
        {"AB", "AB"},
        {"A.B", "CBC", "A.."},
        {"ABBA", "CDDC"},
    };
    for (const auto& rows : boards) {
        SCOPED_TRACE(rows.front());
        PlaySession session(MakeBoard(rows));
        const std::int32_t tiles = session.board().FilledCount();
        while (std::optional<JoinablePair> pair = session.board().FindFirstJoinablePair()) {
            const GridPoint first = pair->first->blockIndex;
            const GridPoint second = pair->second->blockIndex;
            EXPECT_EQ(session.Tap(first).outcome, TapOutcome::Selected);
            const TapChange change = session.Tap(second);
            ASSERT_EQ(change.outcome, TapOutcome::Paired);
            ASSERT_TRUE(change.pair);
            EXPECT_EQ(change.pair->path, pair->path);
            EXPECT_EQ(change.pair->path.front(), first);
            EXPECT_EQ(change.pair->path.back(), second);
            EXPECT_EQ(change.points, Board::kPairScore);
            EXPECT_EQ(session.selection(), nullptr);
        }
        EXPECT_TRUE(session.board().IsCleared());
        EXPECT_EQ(session.score(), tiles / 2 * Board::kPairScore);
    }
}

TEST_F(PlaySessionTest, EachTapIsDecidedAgainstTheSelectionAtThatTap) {
    struct Case {
        const char* name;
        std::vector<std::string_view> rows;
        std::vector<GridPoint> taps;
        TapOutcome last;
        std::optional<GridPoint> selected;
        bool sameAnimal;
        std::int32_t removed;
    };
    const Case cases[] = {
        {"first tap selects", {"A.A"}, {{0, 0}}, TapOutcome::Selected, GridPoint{0, 0}, false, 0},
        {"tap again deselects", {"A.A"}, {{0, 0}, {0, 0}}, TapOutcome::Deselected, {}, false, 0},
        {"joined pair goes", {"A.A"}, {{0, 0}, {2, 0}}, TapOutcome::Paired, {}, false, 2},
        {"around the edge", {"ABA"}, {{0, 0}, {2, 0}}, TapOutcome::Paired, {}, false, 2},
        {"other animal moves the selection",
         {"AB"},
         {{0, 0}, {1, 0}},
         TapOutcome::Mismatched,
         GridPoint{1, 0},
         false,
         0},
        {"same animal walled in",
         {"BBB", "BAB", "BBB", "BAB", "BBB"},
         {{1, 1}, {1, 3}},
         TapOutcome::Mismatched,
         GridPoint{1, 3},
         true,
         0},
        {"empty cell", {"A.A"}, {{0, 0}, {1, 0}}, TapOutcome::Ignored, GridPoint{0, 0}, false, 0},
        {"removed cell", {"A*A"}, {{1, 0}}, TapOutcome::Ignored, {}, false, 1},
        {"outside the board",
         {"A.A"},
         {{0, 0}, {5, 5}},
         TapOutcome::Ignored,
         GridPoint{0, 0},
         false,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlaySession session(MakeBoard(c.rows));
        TapChange change;
        for (GridPoint tap : c.taps) {
            change = session.Tap(tap);
        }
        EXPECT_EQ(change.outcome, c.last);
        EXPECT_EQ(change.sameAnimal, c.sameAnimal);
        if (c.last == TapOutcome::Mismatched) {
            ASSERT_NE(change.dropped, nullptr);
            EXPECT_EQ(change.dropped->blockIndex, c.taps.front());
            EXPECT_FALSE(change.dropped->selected);
        }
        if (c.selected) {
            ASSERT_NE(session.selection(), nullptr);
            EXPECT_EQ(session.selection()->blockIndex, *c.selected);
            EXPECT_TRUE(session.selection()->selected);
        } else {
            EXPECT_EQ(session.selection(), nullptr);
        }
        EXPECT_EQ(session.board().RemovedCount(), c.removed);
        EXPECT_EQ(session.score(), c.last == TapOutcome::Paired ? Board::kPairScore : 0);
    }
}

TEST_F(PlaySessionTest, UsedUpToolsChangeNothing) {
    SetTools(0, 0, 0);
    PlaySession session(MakeBoard({"AB", "BA"}));
    session.Tap(GridPoint{0, 0});
    const std::vector<std::string> before = Kinds(session.board());
    for (ToolChange change : {session.Shuffle(), session.AutoConnect(), session.ArmBomb()}) {
        EXPECT_FALSE(change.available);
        EXPECT_FALSE(change.pair);
    }
    EXPECT_EQ(Kinds(session.board()), before);
    EXPECT_EQ(session.selection(), &CellAt(session.board(), {0, 0}));
    EXPECT_EQ(session.armedTool(), GamePropNone);
}

TEST_F(PlaySessionTest, ShuffleSpendsOneDropsTheSelectionAndKeepsTheAnimals) {
    SetTools(2, 0, 0);
    PlaySession session(MakeBoard({"ABC.", "CBA*"}));
    session.Tap(GridPoint{1, 0});
    std::vector<std::string> before = Kinds(session.board());

    const ToolChange change = session.Shuffle();
    EXPECT_TRUE(change.available);
    EXPECT_EQ(change.dropped, &CellAt(session.board(), {1, 0}));
    EXPECT_FALSE(change.dropped->selected);
    EXPECT_EQ(session.selection(), nullptr);
    EXPECT_EQ(GameData::RefreshMapNum(), 1);
    std::vector<std::string> after = Kinds(session.board());
    EXPECT_EQ(after[3], ".");
    EXPECT_EQ(after[7], ".");
    std::sort(before.begin(), before.end());
    std::sort(after.begin(), after.end());
    EXPECT_EQ(after, before);
}

TEST_F(PlaySessionTest, AutoConnectRemovesTheFirstPairOrIsSpentOnADeadBoard) {
    SetTools(0, 2, 0);
    PlaySession session(MakeBoard({"AB.A", "CD.C"}));
    session.Tap(GridPoint{1, 0});

    ToolChange change = session.AutoConnect();
    EXPECT_TRUE(change.available);
    EXPECT_EQ(change.dropped, &CellAt(session.board(), {1, 0}));
    ASSERT_TRUE(change.pair);
    EXPECT_EQ(change.pair->first, &CellAt(session.board(), {0, 0}));
    EXPECT_EQ(change.pair->second, &CellAt(session.board(), {3, 0}));
    EXPECT_TRUE(change.pair->first->removed);
    EXPECT_EQ(session.score(), Board::kPairScore);

    // Tiles set corner to corner on a square of four never join.
    PlaySession dead(MakeBoard({"AB", "BA"}));
    change = dead.AutoConnect();
    EXPECT_TRUE(change.available);
    EXPECT_FALSE(change.pair);
    EXPECT_EQ(dead.board().RemovedCount(), 0);
    EXPECT_EQ(GameData::AutoConnectNum(), 0);
}

TEST_F(PlaySessionTest, ArmedBombTakesEveryTileOfTheTappedAnimalAndIsSpentOnlyThen) {
    SetTools(0, 0, 1);
    PlaySession session(MakeBoard({"ABA", "BAB"}));
    session.Tap(GridPoint{1, 0});

    const ToolChange armed = session.ArmBomb();
    EXPECT_TRUE(armed.available);
    EXPECT_EQ(armed.dropped, &CellAt(session.board(), {1, 0}));
    EXPECT_EQ(session.armedTool(), GamePropBomb);
    EXPECT_EQ(GameData::UseBombNum(), 1);

    const TapChange bombed = session.Tap(GridPoint{2, 0});
    EXPECT_EQ(bombed.outcome, TapOutcome::Bombed);
    const std::vector<BlockInfo*> expected = {&CellAt(session.board(), {0, 0}),
                                              &CellAt(session.board(), {2, 0}),
                                              &CellAt(session.board(), {1, 1})};
    EXPECT_EQ(bombed.bombed, expected);
    for (const BlockInfo* cell : expected) {
        EXPECT_TRUE(cell->removed);
    }
    EXPECT_EQ(bombed.points, 3 * Board::kBombTileScore);
    EXPECT_EQ(session.score(), 3 * Board::kBombTileScore);
    EXPECT_EQ(session.armedTool(), GamePropNone);
    EXPECT_EQ(GameData::UseBombNum(), 0);
    EXPECT_EQ(session.Tap(GridPoint{1, 0}).outcome, TapOutcome::Selected) << "the next tap selects";
}

}  // namespace
}  // namespace TesselGame
