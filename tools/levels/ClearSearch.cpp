/*
 * Searches depth first for an order of pair removals that empties a board. Solve builds one search
 * object around its own copy of the board, runs the recursive Search on it and translates the
 * verdict into a Result. Tiles are known by their row-major index, and each index leads to a
 * pointer into a cell of the board, so the board's rows must not be resized during the search.
 * Remove and UndoTo change the cells, the bit set, the counters and the move list together, which
 * lets a failed branch be rolled back to an earlier move count.
 */
#include "ClearSearch.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <stdexcept>

namespace TesselLevels {
namespace {

// A kind with more tiles than this is never finished in one go: the search over its pairings
// would cost more than it saves. Dealt boards have at most eight tiles of a kind.
constexpr std::size_t kMaxTilesFinishedAlone = 16;

// This clock counts the processor time of the calling thread alone, so a deadline taken from it
// has meaning only on the thread that took it.
std::chrono::nanoseconds ThreadTime() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

// One SplitMix64 step: the shifts and multiplications spread each input bit over the word, so sets
// that differ by one tile get unrelated hashes.
std::uint64_t Mix(std::uint64_t value) {
    value += 0x9E3779B97F4A7C15ull;
    value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9ull;
    value = (value ^ (value >> 27)) * 0x94D049BB133111EBull;
    return value ^ (value >> 31);
}

}  // namespace

std::size_t ClearSearch::TileSetHash::operator()(const TileSet& tiles) const {
    std::uint64_t hash = 0;
    for (const std::uint64_t word : tiles) {
        // Chaining the running hash into the next word makes position count, so the same bits in
        // another word hash differently.
        hash = Mix(hash ^ word);
    }
    return static_cast<std::size_t>(hash);
}

// The deadline is taken before the cells are scanned, so the time spent indexing the board comes
// out of the budget.
ClearSearch::ClearSearch(TesselGame::Board board, std::chrono::nanoseconds budget)
    : board_(std::move(board)), deadline_(ThreadTime() + budget) {
    for (std::vector<TesselGame::BlockInfo>& row : board_.m_blockInfoList) {
        for (TesselGame::BlockInfo& cell : row) {
            if (cell.blockType != TesselGame::BlockType_Fill) {
                continue;
            }
            // The test comes before the tile is added: 256 tiles are accepted and the next one
            // throws, because the bit set has no room for it.
            if (tiles_.size() == kMaxTiles) {
                throw std::invalid_argument("the board holds more than " +
                                            std::to_string(kMaxTiles) + " tiles");
            }
            // A tile left at -1 is counted in tilesLeft_ but is in no kind's list. Solve answers
            // before such a kind could be used as an index.
            int kind = -1;
            if (cell.animationName) {
                const auto known =
                    std::find(kindNames_.begin(), kindNames_.end(), *cell.animationName);
                // For a new name the distance to the end equals the current size, which is the
                // index push_back is about to fill. It is taken first because push_back may
                // invalidate the iterator.
                kind = static_cast<int>(known - kindNames_.begin());
                if (known == kindNames_.end()) {
                    kindNames_.push_back(*cell.animationName);
                    tilesOfKind_.emplace_back();
                }
                tilesOfKind_[static_cast<std::size_t>(kind)].push_back(
                    static_cast<int>(tiles_.size()));
            }
            const std::size_t index = tiles_.size();
            // Tile 70 is bit 6 of word 1. The one must be 64 bits wide, or shifts of 32 and more
            // would be undefined.
            remaining_[index / 64] |= std::uint64_t{1} << (index % 64);
            tiles_.push_back({&cell, kind});
        }
    }
    tilesLeft_ = static_cast<int>(tiles_.size());
    for (const std::vector<int>& kin : tilesOfKind_) {
        leftOfKind_.push_back(static_cast<int>(kin.size()));
    }
}

ClearSearch::Result ClearSearch::Solve(TesselGame::Board board, std::chrono::nanoseconds budget) {
    ClearSearch search(std::move(board), budget);
    Result& result = search.result_;
    if (search.tilesLeft_ == 0) {
        result.outcome = Outcome::Cleared;
        result.fewestTilesAtDeadEnd = 0;
        return result;
    }
    // A tile without a kind joins nothing, so no sequence of pairs ever takes it.
    if (std::any_of(search.tiles_.begin(), search.tiles_.end(),
                    [](const Tile& tile) { return tile.kind < 0; })) {
        // Nothing was searched, so fewestTilesAtDeadEnd stays absent although the board is stuck.
        result.outcome = Outcome::Stuck;
        return result;
    }
    switch (search.Search()) {
        case Verdict::Cleared:
            result.outcome = Outcome::Cleared;
            result.fewestTilesAtDeadEnd = 0;
            // A cleared search returns without undoing anything, so removed_ holds the whole
            // sequence, forced removals included.
            for (const auto& [first, second] : search.removed_) {
                result.moves.emplace_back(
                    search.tiles_[static_cast<std::size_t>(first)].cell->blockIndex,
                    search.tiles_[static_cast<std::size_t>(second)].cell->blockIndex);
            }
            break;
        case Verdict::Stuck:
            result.outcome = Outcome::Stuck;
            break;
        case Verdict::OutOfTime:
            result.outcome = Outcome::Unknown;
            break;
    }
    return result;
}

// On Stuck the board is back as it was on entry, which the caller's loop relies on. On Cleared and
// OutOfTime the moves stay in place, since the verdict goes straight up to Solve.
ClearSearch::Verdict ClearSearch::Search() {
    ++result_.nodes;
    if (OutOfTime()) {
        return Verdict::OutOfTime;
    }
    const std::size_t mark = removed_.size();
    ClearFinishableKinds();
    // Tested before the time limit, so a board emptied just as the budget ran out still counts as
    // cleared.
    if (tilesLeft_ == 0) {
        return Verdict::Cleared;
    }
    if (outOfTime_) {
        return Verdict::OutOfTime;
    }
    // The remaining tiles determine the whole board, so different move orders that reach the same
    // set share one entry. The lookup follows the forced removals, so both lookup and insertion
    // use the reduced set.
    if (stuck_.contains(remaining_)) {
        UndoTo(mark);
        return Verdict::Stuck;
    }

    std::vector<std::pair<int, int>> pairs;
    // A cross lock leaves the list empty, so the position is treated like one where no pair joins
    // and the branching is saved.
    if (!HasCrossLock()) {
        pairs = JoinablePairs();
    }
    if (pairs.empty()) {
        result_.fewestTilesAtDeadEnd =
            std::min(result_.fewestTilesAtDeadEnd.value_or(tilesLeft_), tilesLeft_);
    }
    // No kind can be finished here, so every move leaves tiles of its kind behind. Take first the
    // kinds closest to done: their last tiles are the likeliest to join soon.
    const auto leftOfKind = [this](int tile) {
        return leftOfKind_[static_cast<std::size_t>(tiles_[static_cast<std::size_t>(tile)].kind)];
    };
    // With 4 tiles of one kind and 6 of another left, the pairs of the first are tried first. The
    // stable sort keeps equal counts in row-major order.
    std::stable_sort(pairs.begin(), pairs.end(), [&](const auto& a, const auto& b) {
        return leftOfKind(a.first) < leftOfKind(b.first);
    });
    for (const auto& [first, second] : pairs) {
        Remove(first, second);
        const Verdict verdict = Search();
        if (verdict != Verdict::Stuck) {
            return verdict;
        }
        // A stuck child has undone its own moves, so the last entry is the pair tried here and one
        // step back removes just that.
        UndoTo(removed_.size() - 1);
    }
    // The set must be stored before the undo, while remaining_ is still the one looked up above. A
    // branch that ran out of time has returned already, so only proven sets get in.
    stuck_.insert(remaining_);
    UndoTo(mark);
    return Verdict::Stuck;
}

// Removing one kind can open lines for another, so the passes repeat until one makes no progress.
void ClearSearch::ClearFinishableKinds() {
    // A kind that could not be finished needs another look only after some other tile went.
    std::vector<std::size_t> failedAt(tilesOfKind_.size(), SIZE_MAX);
    bool progress = true;
    while (progress && !outOfTime_) {
        progress = false;
        for (std::size_t kind = 0; kind < tilesOfKind_.size(); ++kind) {
            // The move count serves as a version of the board: within this method a failed attempt
            // is rolled back and a success adds moves, so an equal count means nothing has
            // changed. A kind that failed at 6 moves is tried again at 7 or more.
            if (failedAt[kind] == removed_.size()) {
                continue;
            }
            std::vector<int> live;
            for (const int tile : tilesOfKind_[kind]) {
                if (IsLeft(tile)) {
                    live.push_back(tile);
                }
            }
            if (live.empty()) {
                continue;
            }
            if (ClearKindAlone(live)) {
                progress = true;
            } else {
                failedAt[kind] = removed_.size();
            }
            if (OutOfTime()) {
                return;
            }
        }
    }
}

// On success the tiles stay removed, on failure the board is as before. The size cap also keeps
// the tile set within 32 bits.
bool ClearSearch::ClearKindAlone(std::vector<int>& tiles) {
    if (tiles.size() % 2 != 0 || tiles.size() > kMaxTilesFinishedAlone) {
        return false;
    }
    // Sets of this kind's tiles, by bit, from which the kind cannot be finished.
    std::vector<std::uint32_t> unfinishable;
    // Bit i stands for tiles[i]. Other kinds stand still meanwhile, so the bits alone decide the
    // outcome and a failed set need not be tried again by another order of moves.
    const std::function<bool(std::uint32_t)> finish = [&](std::uint32_t left) {
        if (left == 0) {
            return true;
        }
        if (std::find(unfinishable.begin(), unfinishable.end(), left) != unfinishable.end()) {
            return false;
        }
        // Each remaining tile is tried as the first of a pair, since the lowest one may join only
        // after others have gone.
        for (std::size_t i = 0; i < tiles.size(); ++i) {
            if (!((left >> i) & 1)) {
                continue;
            }
            for (std::size_t j = i + 1; j < tiles.size(); ++j) {
                if (!((left >> j) & 1) || !Joins(tiles[i], tiles[j])) {
                    continue;
                }
                Remove(tiles[i], tiles[j]);
                if (finish(left & ~(std::uint32_t{1} << i) & ~(std::uint32_t{1} << j))) {
                    return true;
                }
                UndoTo(removed_.size() - 1);
            }
        }
        unfinishable.push_back(left);
        return false;
    };
    // For 4 tiles this is binary 1111, all still present.
    return finish((std::uint32_t{1} << tiles.size()) - 1);
}

// Looks for two kinds, each down to two tiles, on the opposite diagonals of a two by two square.
bool ClearSearch::HasCrossLock() const {
    const auto lastTwo = [this](std::size_t kind) {
        // Two slots suffice because the loop below asks only about kinds with exactly two tiles
        // left.
        std::array<const TesselGame::BlockInfo*, 2> cells{};
        std::size_t found = 0;
        for (const int tile : tilesOfKind_[kind]) {
            if (IsLeft(tile)) {
                cells[found++] = tiles_[static_cast<std::size_t>(tile)].cell;
            }
        }
        return cells;
    };
    for (std::size_t kind = 0; kind < tilesOfKind_.size(); ++kind) {
        if (leftOfKind_[kind] != 2) {
            continue;
        }
        const auto [a, b] = lastTwo(kind);
        const TesselGame::GridPoint p = a->blockIndex;
        const TesselGame::GridPoint q = b->blockIndex;
        // Both distances must be 1, which means diagonal neighbours. For p at (3,5) and q at (4,6)
        // the other corners are (4,5) and (3,6).
        if (std::abs(p.x - q.x) != 1 || std::abs(p.y - q.y) != 1) {
            continue;
        }
        const auto& rows = board_.m_blockInfoList;
        // Rows are indexed by y first, then x.
        const TesselGame::BlockInfo& c =
            rows[static_cast<std::size_t>(p.y)][static_cast<std::size_t>(q.x)];
        const TesselGame::BlockInfo& d =
            rows[static_cast<std::size_t>(q.y)][static_cast<std::size_t>(p.x)];
        if (c.blockType != TesselGame::BlockType_Fill ||
            d.blockType != TesselGame::BlockType_Fill || c.animationName != d.animationName) {
            continue;
        }
        const auto other = static_cast<std::size_t>(
            std::find(kindNames_.begin(), kindNames_.end(), *c.animationName) - kindNames_.begin());
        // With more than two left, a corner tile could still pair with one outside the square and
        // open it, so this is not yet a lock.
        if (leftOfKind_[other] == 2) {
            return true;
        }
    }
    return false;
}

// Starting j after i lists each pair once, with the tile earlier in row-major order first.
std::vector<std::pair<int, int>> ClearSearch::JoinablePairs() const {
    std::vector<std::pair<int, int>> pairs;
    for (const std::vector<int>& kin : tilesOfKind_) {
        for (std::size_t i = 0; i < kin.size(); ++i) {
            const int first = kin[i];
            if (!IsLeft(first)) {
                continue;
            }
            for (std::size_t j = i + 1; j < kin.size(); ++j) {
                const int second = kin[j];
                if (IsLeft(second) && Joins(first, second)) {
                    pairs.emplace_back(first, second);
                }
            }
        }
    }
    return pairs;
}

bool ClearSearch::Joins(int first, int second) const {
    return !board_
                .CheckToPointCanRemove(*tiles_[static_cast<std::size_t>(first)].cell,
                                       *tiles_[static_cast<std::size_t>(second)].cell)
                .empty();
}

// Both tiles must be of one kind and join at this moment. Only the first tile's kind is looked up,
// and its count drops by two.
void ClearSearch::Remove(int first, int second) {
    board_.RemovePair(*tiles_[static_cast<std::size_t>(first)].cell,
                      *tiles_[static_cast<std::size_t>(second)].cell);
    for (const int tile : {first, second}) {
        remaining_[static_cast<std::size_t>(tile) / 64] &= ~(std::uint64_t{1} << (tile % 64));
    }
    tilesLeft_ -= 2;
    leftOfKind_[static_cast<std::size_t>(tiles_[static_cast<std::size_t>(first)].kind)] -= 2;
    removed_.emplace_back(first, second);
}

// Moves are taken back newest first. The cell fields are restored by hand, so whatever RemovePair
// alters on a cell and the search reads later has to be put back here.
void ClearSearch::UndoTo(std::size_t moveCount) {
    while (removed_.size() > moveCount) {
        const auto [first, second] = removed_.back();
        removed_.pop_back();
        for (const int tile : {first, second}) {
            const Tile& restored = tiles_[static_cast<std::size_t>(tile)];
            restored.cell->blockType = TesselGame::BlockType_Fill;
            restored.cell->removed = false;
            restored.cell->animationName = kindNames_[static_cast<std::size_t>(restored.kind)];
            remaining_[static_cast<std::size_t>(tile) / 64] |= std::uint64_t{1} << (tile % 64);
        }
        tilesLeft_ += 2;
        leftOfKind_[static_cast<std::size_t>(tiles_[static_cast<std::size_t>(first)].kind)] += 2;
    }
}

bool ClearSearch::OutOfTime() {
    // Reading the thread's clock is a system call; one look in sixteen is close enough.
    if (!outOfTime_ && clockChecks_++ % 16 == 0 && ThreadTime() >= deadline_) {
        outOfTime_ = true;
    }
    return outOfTime_;
}

}  // namespace TesselLevels
