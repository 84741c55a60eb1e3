/*
 * Plays levels through PlaySession without any drawing: taps and tools change the board, the
 * selection and the score, time moves only when a test advances or sets it, and CheckEnd turns a
 * cleared board or a spent clock into a result. Boards are drawn as rows of text in which a letter
 * is an animal, '.' an empty cell and '*' a removed one. The counts of the tools come from the
 * preferences, so sessions in one test share them. Cells are often compared by address, because
 * the session hands out pointers into its own board.
 */
#include "Games/Tessel/Scripts/Level/PlaySession.h"

#include "Games/Tessel/Scripts/Board/BoardBuilder.h"
#include "Games/Tessel/Scripts/Level/GameDataManager.h"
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
    // A use is paid for from these stored counts, so a test sets them before it touches a tool.
    void SetTools(int refresh, int autoConnect, int bomb) {
        Platform::Preferences::SetInt(PreferenceKeys::RefreshMap.name, refresh);
        Platform::Preferences::SetInt(PreferenceKeys::AutoConnect.name, autoConnect);
        Platform::Preferences::SetInt(PreferenceKeys::UseBomb.name, bomb);
    }
    // Flattens the board row by row, so the cell at column x and row y is at y * width + x. A cell
    // without an animal gives ".".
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
        PlaySession session(MakeBoard(rows), 60.0f, {});
        // Counted before the first tap, since the expected score at the end is worked out from it:
        // six tiles make three pairs.
        const std::int32_t tiles = session.board().FilledCount();
        // Each pass removes one pair, so the loop ends when no pair can be joined. A tap that
        // fails to pair stops the test at the ASSERT instead of looping for good.
        while (std::optional<JoinablePair> pair = session.board().FindFirstJoinablePair()) {
            const GridPoint first = pair->first->blockIndex;
            const GridPoint second = pair->second->blockIndex;
            EXPECT_EQ(session.Tap(first).outcome, TapOutcome::Selected);
            const TapChange change = session.Tap(second);
            ASSERT_EQ(change.outcome, TapOutcome::Paired);
            ASSERT_TRUE(change.pair);
            // The search and the tap must agree on the path, which runs from the tile tapped first
            // to the one tapped second.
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
    // The members after taps describe the state once the last tap is done. The removed member
    // counts all removed cells of the board, including a '*' that was there from the start.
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
        PlaySession session(MakeBoard(c.rows), 60.0f, {});
        TapChange change;
        for (GridPoint tap : c.taps) {
            change = session.Tap(tap);
        }
        EXPECT_EQ(change.outcome, c.last);
        EXPECT_EQ(change.sameAnimal, c.sameAnimal);
        if (c.last == TapOutcome::Mismatched) {
            ASSERT_NE(change.dropped, nullptr);
            // The tile let go is the one tapped first, which holds because the mismatching rows
            // have exactly two taps.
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
    PlaySession session(MakeBoard({"AB", "BA"}), 60.0f, {});
    session.Tap(GridPoint{0, 0});
    const std::vector<std::string> before = Kinds(session.board());
    // The three calls in the braces run from left to right before the first check, so the checks
    // below see the state after all of them.
    for (ToolChange change : {session.Shuffle(), session.AutoConnect(), session.ArmBomb()}) {
        EXPECT_FALSE(change.available);
        EXPECT_FALSE(change.pair);
    }
    EXPECT_EQ(Kinds(session.board()), before);
    // A tool that cannot be used must not drop the selection either.
    EXPECT_EQ(session.selection(), &CellAt(session.board(), {0, 0}));
    EXPECT_EQ(session.armedTool(), GamePropNone);
}

TEST_F(PlaySessionTest, ShuffleSpendsOneDropsTheSelectionAndKeepsTheAnimals) {
    SetTools(2, 0, 0);
    PlaySession session(MakeBoard({"ABC.", "CBA*"}), 60.0f, {});
    session.Tap(GridPoint{1, 0});
    std::vector<std::string> before = Kinds(session.board());

    const ToolChange change = session.Shuffle();
    EXPECT_TRUE(change.available);
    // The address is the same as before, so a shuffle moves animals between cells and leaves the
    // cells where they are.
    EXPECT_EQ(change.dropped, &CellAt(session.board(), {1, 0}));
    EXPECT_FALSE(change.dropped->selected);
    EXPECT_EQ(session.selection(), nullptr);
    EXPECT_EQ(GameData::RefreshMapNum(), 1);
    std::vector<std::string> after = Kinds(session.board());
    // Places 3 and 7 are the last column of the two rows of four, the empty and the removed cell:
    // a shuffle deals only to cells that hold a tile.
    EXPECT_EQ(after[3], ".");
    EXPECT_EQ(after[7], ".");
    // Sorting compares which animals there are and not where they lie, so a shuffle that happens
    // to restore the old order passes too.
    std::sort(before.begin(), before.end());
    std::sort(after.begin(), after.end());
    EXPECT_EQ(after, before);
}

TEST_F(PlaySessionTest, AutoConnectRemovesTheFirstPairOrIsSpentOnADeadBoard) {
    SetTools(0, 2, 0);
    // B and D occur once each, and the search meets the A pair in the top row before the C pair in
    // the bottom row.
    PlaySession session(MakeBoard({"AB.A", "CD.C"}), 60.0f, {});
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
    PlaySession dead(MakeBoard({"AB", "BA"}), 60.0f, {});
    // This session draws on the same stored count, so the second of the two uses is spent here
    // although nothing could be joined.
    change = dead.AutoConnect();
    EXPECT_TRUE(change.available);
    EXPECT_FALSE(change.pair);
    EXPECT_EQ(dead.board().RemovedCount(), 0);
    EXPECT_EQ(GameData::AutoConnectNum(), 0);
}

TEST_F(PlaySessionTest, ArmedBombTakesEveryTileOfTheTappedAnimalAndIsSpentOnlyThen) {
    SetTools(0, 0, 1);
    PlaySession session(MakeBoard({"ABA", "BAB"}), 60.0f, {});
    session.Tap(GridPoint{1, 0});

    const ToolChange armed = session.ArmBomb();
    EXPECT_TRUE(armed.available);
    EXPECT_EQ(armed.dropped, &CellAt(session.board(), {1, 0}));
    EXPECT_EQ(session.armedTool(), GamePropBomb);
    // Arming is free; the count falls from 1 to 0 only when a tile is hit.
    EXPECT_EQ(GameData::UseBombNum(), 1);

    const TapChange bombed = session.Tap(GridPoint{2, 0});
    EXPECT_EQ(bombed.outcome, TapOutcome::Bombed);
    // The tiles are listed row by row, not starting from the tapped one, and an odd number may go.
    // Points are given for each tile, so three tiles score three times kBombTileScore.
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

// A share of 0.4 or more earns three stars and 0.25 or more earns two. Anything below earns one,
// even with no time left, so a win is never without a star.
TEST_F(PlaySessionTest, StarsAreSharesOfTheTimeLeftWithTheBandsEdgesIncluded) {
    const struct {
        float share;
        std::int32_t stars;
    } bands[] = {{1.0f, 3}, {0.4f, 3}, {0.39f, 2}, {0.25f, 2}, {0.24f, 1}, {0.0f, 1}};
    for (const auto& band : bands) {
        EXPECT_EQ(PlaySession::StarsForTimeLeft(band.share), band.stars) << band.share;
    }
}

TEST_F(PlaySessionTest, TheRingTicksOnWholeSecondsWhileTheStarsCountTheExactTime) {
    // The half second in 10.5 makes the last tick shorter than the rest: at 10.2 the ring has
    // counted 10 seconds and shows 0.5 / 10.5, and the next change comes after 0.3, when the time
    // is up.
    PlaySession session(MakeBoard({"AA"}), 10.5f, MapInfo{});
    const struct {
        float elapsed;
        float ringShare;
        float toNextTick;
    } moments[] = {
        {0.0f, 1.0f, 1.0f},         {0.7f, 1.0f, 0.3f},          {1.0f, 9.5f / 10.5f, 1.0f},
        {9.9f, 1.5f / 10.5f, 0.1f}, {10.2f, 0.5f / 10.5f, 0.3f},  // the time runs out before the
                                                                  // next whole second
        {11.0f, 0.0f, 0.0f},
    };
    for (const auto& moment : moments) {
        session.SetElapsed(moment.elapsed);
        EXPECT_NEAR(session.TickedTimeLeftShare(), moment.ringShare, 1e-5f) << moment.elapsed;
        EXPECT_NEAR(session.SecondsToNextTick(), moment.toNextTick, 1e-5f) << moment.elapsed;
    }
    // Setting the clock back is allowed here. At 0.7 the ring is still full, while the exact share
    // has dropped to (10.5 - 0.7) / 10.5.
    session.SetElapsed(0.7f);
    EXPECT_NEAR(session.TimeLeftShare(), 9.8f / 10.5f, 1e-5f);
}

TEST_F(PlaySessionTest, ClearedBoardWinsWithItsStarsOnceShownAndIsStored) {
    folders_.WriteMap("iPhone", 7, "1,1\n");
    // Stores a record for level 7 first, so that the win has something to update. The session
    // plays the small "AA" board, but stores its result under the level of the dealt record.
    GameDataManager::PreloadGameMap(7, ViewMetrics{});
    const MapInfo dealt = *GameDataManager::BaseMapInfoByLevels(7, ViewMetrics{});
    PlaySession session(MakeBoard({"AA"}), 10.0f, dealt);
    session.Advance(7.0f);
    session.Tap(GridPoint{0, 0});
    session.Tap(GridPoint{1, 0});
    // The argument says whether the last removal has been shown in full. A cleared board has to
    // wait for that before it wins.
    EXPECT_FALSE(session.CheckEnd(false)) << "the removal is still being shown";
    // The clock keeps running during the wait: 7.5 of 10 seconds are gone, and the 0.25 left is
    // exactly the lower edge for two stars.
    session.Advance(0.5f);

    const std::optional<LevelEnd> end = session.CheckEnd(true);
    ASSERT_TRUE(end);
    EXPECT_TRUE(end->won);
    EXPECT_EQ(end->score, Board::kPairScore);
    EXPECT_EQ(end->stars, 2) << "25 % of the time left";
    EXPECT_FALSE(session.CheckEnd(true)) << "the end is answered once";
    // Without the stop this would bring the clock to 12.5, past the limit, after the level was
    // already won.
    session.Advance(5.0f);
    EXPECT_FLOAT_EQ(session.elapsed(), 7.5f) << "the clock stops at the end";

    const std::optional<MapInfo> stored = GameDataManager::BaseMapInfoByLevels(7, ViewMetrics{});
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->scoreObtained, Board::kPairScore);
    EXPECT_EQ(stored->starObtained, 2);
    EXPECT_EQ(stored->m_blockBaseInfoList, dealt.m_blockBaseInfoList);
}

TEST_F(PlaySessionTest, TheClockRunningOutLosesEvenWhileARemovalIsShownAndStoresNothing) {
    MapInfo record;
    record.gameLevels = 8;
    // Removing the A pair leaves two B tiles, so the board is not cleared when the time runs out.
    PlaySession session(MakeBoard({"AAB", "B.."}), 10.0f, record);
    session.Advance(9.9f);
    EXPECT_FALSE(session.CheckEnd(true));
    EXPECT_NEAR(session.TimeLeftShare(), 0.01f, 1e-5f);
    session.Tap(GridPoint{0, 0});
    session.Tap(GridPoint{1, 0});
    // Brings the clock to 10.1, past the limit; the share stops at 0 instead of going negative.
    session.Advance(0.2f);
    EXPECT_FLOAT_EQ(session.TimeLeftShare(), 0.0f);

    // Unlike a win, a loss does not wait for the removal to be shown. The points already made are
    // still reported.
    const std::optional<LevelEnd> end = session.CheckEnd(false);
    ASSERT_TRUE(end);
    EXPECT_FALSE(end->won);
    EXPECT_EQ(end->score, Board::kPairScore);
    EXPECT_EQ(end->stars, 0);
    EXPECT_EQ(session.Tap(GridPoint{2, 0}).outcome, TapOutcome::Ignored) << "no taps after the end";
    // Level 8 had no record before, so finding none now shows that the loss wrote nothing.
    EXPECT_FALSE(GameDataManager::BaseMapInfoByLevels(8, ViewMetrics{}));
}

}  // namespace
}  // namespace TesselGame
