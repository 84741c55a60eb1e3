#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "Games/Tessel/Scripts/Board/BlockInfo.h"
#include "Games/Tessel/Scripts/Board/Board.h"
#include "Games/Tessel/Scripts/Board/GamePropStatus.h"
#include "Games/Tessel/Scripts/Board/GridPoint.h"
#include "Games/Tessel/Scripts/Board/JoinablePair.h"
#include "Games/Tessel/Scripts/Level/MapInfo.h"

namespace TesselGame {

// What one tap did to the session.
enum class TapOutcome {
    // An empty cell, or a tap outside the board: nothing changed.
    Ignored,
    // The tile became the selection; nothing was selected before.
    Selected,
    // The selected tile was tapped again and is no longer selected.
    Deselected,
    // The tile joined the selection and both are gone.
    Paired,
    // The tile does not join the selection and became the selection in its place.
    Mismatched,
    // The armed bomb took every tile of the tapped animal.
    Bombed,
};

// The change of one tap, for the screen to present. Cells point into the session's board.
struct TapChange {
    TapOutcome outcome = TapOutcome::Ignored;
    BlockInfo* tapped = nullptr;
    // Mismatched: the tile that was selected before and is not any more.
    BlockInfo* dropped = nullptr;
    // Mismatched: both tiles show the same animal, so the player tried a real pair.
    bool sameAnimal = false;
    // Paired: the earlier selection first, then the tapped tile, with the line between them.
    std::optional<JoinablePair> pair;
    // Bombed: the emptied cells in row-major order.
    std::vector<BlockInfo*> bombed;
    std::int32_t points = 0;
};

// What a press on a tool button did.
struct ToolChange {
    // False when the tool is used up: nothing changed and the player is offered more.
    bool available = false;
    // A selection the tool dropped.
    BlockInfo* dropped = nullptr;
    // Auto-connect: the pair it removed, if the board had one.
    std::optional<JoinablePair> pair;
    std::int32_t points = 0;
};

// How a level ended.
struct LevelEnd {
    bool won = false;
    std::int32_t score = 0;
    // 1 to 3 for a win, 0 for a loss.
    std::int32_t stars = 0;
};

// One level in play, without a screen: the live board, the selection, the armed tool, the score,
// the clock and the end. A tap goes in and the whole change comes out at once; the screen then
// takes its time to show it. The tools spend the player's stored counts, and a win is stored in
// the level's record it was dealt from.
class PlaySession {
public:
    PlaySession() = default;
    PlaySession(Board board, float timeLimitSeconds, MapInfo record);
    // The selection points into the board's rows, which a move carries along and a copy would
    // not.
    PlaySession(const PlaySession&) = delete;
    PlaySession& operator=(const PlaySession&) = delete;
    PlaySession(PlaySession&&) = default;
    PlaySession& operator=(PlaySession&&) = default;

    Board& board() { return board_; }
    const Board& board() const { return board_; }
    // Null when no tile is selected.
    BlockInfo* selection() const { return selection_; }
    GamePropStatus armedTool() const { return armedTool_; }
    std::int32_t score() const { return score_; }
    float timeLimit() const { return timeLimit_; }
    float elapsed() const { return elapsed_; }
    // The share of the time limit still left, 0 to 1: what the stars are counted from.
    float TimeLeftShare() const;
    // What the timer ring shows: the share left as of the last whole second of play, so the
    // ring ticks once a second like a clock's hand and a screen left alone redraws only then.
    float TickedTimeLeftShare() const;
    // Seconds of play until the ring's next tick, or until the time runs out if that is sooner.
    float SecondsToNextTick() const;
    // Empty while the level lasts.
    const std::optional<LevelEnd>& end() const { return end_; }

    // The clock runs only while the level lasts, and only when the screen counts play time.
    void Advance(float seconds);
    // The clock set from outside: a test's or a benchmark's chosen moment of the level.
    void SetElapsed(float seconds) { elapsed_ = seconds; }
    // Ends the level when its end has come and answers it, once: a win when the board is cleared
    // and the player has seen the last removal (removalsShown), otherwise a loss when the time
    // is up. The stars of a win are shares of the time left: 3 from 40 %, 2 from 25 %, else 1.
    std::optional<LevelEnd> CheckEnd(bool removalsShown);
    static std::int32_t StarsForTimeLeft(float share);

    // After the end every tap is Ignored.
    TapChange Tap(GridPoint cell);
    TapChange Tap(BlockInfo& cell);

    // Removes a pair the caller found joined and answers its points.
    std::int32_t RemovePair(BlockInfo& first, BlockInfo& second);

    ToolChange Shuffle();
    ToolChange AutoConnect();
    // Arms the bomb for the next tap, which spends it.
    ToolChange ArmBomb();

private:
    TapChange Pairing(BlockInfo& tapped);
    TapChange Bomb(BlockInfo& tapped);
    BlockInfo* DropSelection();
    void Select(BlockInfo* cell);
    void StoreWin();

    Board board_;
    BlockInfo* selection_ = nullptr;
    GamePropStatus armedTool_ = GamePropNone;
    std::int32_t score_ = 0;
    float timeLimit_ = 0.0f;
    float elapsed_ = 0.0f;
    MapInfo record_;
    std::optional<LevelEnd> end_;
};

}  // namespace TesselGame
