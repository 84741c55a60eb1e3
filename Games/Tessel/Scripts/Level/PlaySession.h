#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "Games/Tessel/Scripts/Board/BlockInfo.h"
#include "Games/Tessel/Scripts/Board/Board.h"
#include "Games/Tessel/Scripts/Board/GamePropStatus.h"
#include "Games/Tessel/Scripts/Board/GridPoint.h"
#include "Games/Tessel/Scripts/Board/JoinablePair.h"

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

// One level in play, without a screen: the live board, the selection, the armed tool and the
// score. A tap goes in and the whole change comes out at once; the screen then takes its time to
// show it. The tools spend the player's stored counts.
class PlaySession {
public:
    PlaySession() = default;
    explicit PlaySession(Board board);

    Board& board() { return board_; }
    const Board& board() const { return board_; }
    // Null when no tile is selected.
    BlockInfo* selection() const { return selection_; }
    GamePropStatus armedTool() const { return armedTool_; }
    std::int32_t score() const { return score_; }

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

    Board board_;
    BlockInfo* selection_ = nullptr;
    GamePropStatus armedTool_ = GamePropNone;
    std::int32_t score_ = 0;
};

}  // namespace TesselGame
