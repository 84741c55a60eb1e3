#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "Games/Tessel/Scripts/Board/Board.h"

namespace TesselLevels {

// Decides whether a dealt board can be cleared pair by pair with no tool, asking the game's own
// path finder for every join.
//
// The search leans on one property of the rules: removing tiles only empties cells, so a pair
// that joins keeps joining until one of its tiles goes. Hence when every tile of one kind can be
// removed right now by pairs of that kind alone, doing so never spoils a clearance: any clearing
// sequence still works with that kind's moves dropped. Those forced clearances are made without
// branching; the search branches only where no kind can be finished, and remembers every set of
// remaining tiles it has proved stuck.
//
// A board is also lost once the last two tiles of one kind and the last two of another stand
// crosswise in a square: every line between either pair passes through a tile of the other.
class ClearSearch {
public:
    enum class Outcome { Cleared, Stuck, Unknown };

    // Two tiles removed together, by their cells; first comes earlier in row-major order.
    using Move = std::pair<TesselGame::GridPoint, TesselGame::GridPoint>;

    struct Result {
        Outcome outcome = Outcome::Unknown;
        // The fewest tiles left on any board reached that is lost for sure (no pair joins, or two
        // kinds lock each other in a square); 0 once cleared, absent when no such board was
        // reached before the budget ran out.
        std::optional<int> fewestTilesAtDeadEnd;
        // For a cleared board, the pairs in the order that clears it.
        std::vector<Move> moves;
        std::int64_t nodes = 0;
    };

    // The most tiles a board may hold.
    static constexpr int kMaxTiles = 256;

    // The budget is processor time of the calling thread, so that a busy machine does not turn
    // decided boards into unknown ones. A board with more than kMaxTiles tiles is refused with
    // std::invalid_argument. A board without tiles counts as cleared; a tile without a kind
    // makes the board stuck.
    static Result Solve(TesselGame::Board board, std::chrono::nanoseconds budget);

private:
    using TileSet = std::array<std::uint64_t, kMaxTiles / 64>;
    struct TileSetHash {
        std::size_t operator()(const TileSet& tiles) const;
    };
    struct Tile {
        TesselGame::BlockInfo* cell;
        int kind;
    };
    enum class Verdict { Cleared, Stuck, OutOfTime };

    ClearSearch(TesselGame::Board board, std::chrono::nanoseconds budget);

    Verdict Search();
    // Finishes every kind that can be finished on its own, repeatedly, until none can.
    void ClearFinishableKinds();
    bool ClearKindAlone(std::vector<int>& tiles);
    bool HasCrossLock() const;
    bool IsLeft(int tile) const {
        return (remaining_[static_cast<std::size_t>(tile) / 64] >> (tile % 64)) & 1;
    }
    std::vector<std::pair<int, int>> JoinablePairs() const;
    bool Joins(int first, int second) const;
    void Remove(int first, int second);
    void UndoTo(std::size_t moveCount);
    bool OutOfTime();

    TesselGame::Board board_;
    std::vector<Tile> tiles_;  // row-major
    std::vector<std::string> kindNames_;
    std::vector<std::vector<int>> tilesOfKind_;  // tile indices, every one, removed or not
    std::vector<int> leftOfKind_;                // how many of each kind remain
    TileSet remaining_{};
    int tilesLeft_ = 0;
    std::vector<std::pair<int, int>> removed_;  // the moves made so far, in order
    std::unordered_set<TileSet, TileSetHash> stuck_;

    std::chrono::nanoseconds deadline_;  // on the thread's processor clock
    unsigned clockChecks_ = 0;
    bool outOfTime_ = false;
    Result result_;
};

}  // namespace TesselLevels
