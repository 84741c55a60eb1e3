// links: tessel_rules
#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Games/Tessel/Scripts/Board/Board.h"
#include "Games/Tessel/Scripts/Board/TesselExtensions.h"
#include "Platform/Base/Log.h"
#include "Platform/Base/Random.h"

namespace {

using TesselGame::BlockInfo;
using TesselGame::Board;

// The largest boards the packaged levels use.
constexpr int kColumns = 10;
constexpr int kRows = 16;

// Tiles match by this name, so equal numbers make equal kinds.
std::string KindName(int kind) {
    return "Kind" + std::to_string(kind);
}

// Takes names row by row: the cell at row r, column c gets kinds[10r + c], so row 2, column 3 gets
// kinds[23]. The list must hold at least 160 names, as the index is not checked.
Board FullBoard(const std::vector<std::string>& kinds) {
    Board board;
    std::size_t next = 0;
    for (int r = 0; r < kRows; ++r) {
        std::vector<BlockInfo> row;
        for (int c = 0; c < kColumns; ++c) {
            BlockInfo cell;
            cell.blockType = TesselGame::BlockType_Fill;
            cell.animationName = kinds[next++];
            cell.rowIndex = r;
            cell.colIndex = c;
            // Column first here, the reverse of the row-then-column order used to index
            // m_blockInfoList.
            cell.blockIndex = {c, r};
            row.push_back(std::move(cell));
        }
        board.m_blockInfoList.push_back(std::move(row));
    }
    return board;
}

// A board in the middle of a level: 22 kinds dealt in pairs with a fixed seed, then the first
// joinable pairs taken away as auto-connect would.
Board MidGameBoard() {
    Platform::ScopedRandomSeed fixed(11);
    std::vector<std::string> kinds;
    // 80 pairs over 22 kinds: 80 = 3 * 22 + 14, so kinds 0 to 13 get four pairs (8 tiles) and
    // kinds 14 to 21 get three (6 tiles), 160 tiles in all.
    for (int pair = 0; pair < kColumns * kRows / 2; ++pair) {
        kinds.push_back(KindName(pair % 22));
    }
    // Copied first, because a vector may not insert a range of its own elements into itself.
    const std::vector<std::string> half = kinds;
    kinds.insert(kinds.end(), half.begin(), half.end());
    TesselGame::TesselExtensions::ListRandom(kinds);
    Board board = FullBoard(kinds);
    // At most 25 pairs go, which leaves 110 of the 160 tiles when each search finds one. A search
    // that finds nothing removes nothing.
    for (int removed = 0; removed < 25; ++removed) {
        if (std::optional<TesselGame::JoinablePair> pair = board.FindFirstJoinablePair()) {
            board.RemovePair(*pair->first, *pair->second);
        }
    }
    return board;
}

// 20 kinds of 8 tiles each: kind (2c + r) mod 20 gives no two equal neighbours and distinct kinds
// along each side, so on the full board no pair joins and the scan must try every pair.
Board BoardWithoutJoinablePair() {
    std::vector<std::string> kinds;
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            // Row 0 holds the even kinds 0, 2, ... 18 and row 1 the odd ones, so a kind appears
            // once in every second row: 8 times in 16 rows.
            kinds.push_back(KindName((2 * c + r) % 20));
        }
    }
    return FullBoard(kinds);
}

// Times one path check per iteration, going round all pairs of equal tiles left on the board. The
// lists are built before the loop, so only the check and its small bookkeeping are measured.
void BM_CheckToPointCanRemove(benchmark::State& state) {
    Platform::Log::SetLevel(Platform::LogLevel::Info);
    const Board board = MidGameBoard();
    // Points into the board's own cells; this holds because the board is const and its rows are
    // never resized.
    std::vector<const BlockInfo*> tiles;
    for (const auto& row : board.m_blockInfoList) {
        for (const BlockInfo& cell : row) {
            if (cell.blockType == TesselGame::BlockType_Fill) {
                tiles.push_back(&cell);
            }
        }
    }
    std::vector<std::pair<const BlockInfo*, const BlockInfo*>> pairs;
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        // Starting at i + 1 takes each pair once and never pairs a tile with itself.
        for (std::size_t j = i + 1; j < tiles.size(); ++j) {
            if (tiles[i]->animationName == tiles[j]->animationName) {
                pairs.emplace_back(tiles[i], tiles[j]);
            }
        }
    }
    std::size_t next = 0;
    std::int64_t joined = 0;
    for (auto _ : state) {
        // Needs at least one pair. With 110 tiles and only 22 kinds, some kind must occur twice.
        const auto& [first, second] = pairs[next];
        const std::vector<TesselGame::GridPoint> path =
            board.CheckToPointCanRemove(*first, *second);
        // An empty path means that the two tiles cannot be joined.
        joined += path.empty() ? 0 : 1;
        benchmark::DoNotOptimize(path.data());
        next = next + 1 == pairs.size() ? 0 : next + 1;
    }
    state.counters["tiles"] = static_cast<double>(tiles.size());
    state.counters["pairs"] = static_cast<double>(pairs.size());
    // The average is the share of checks that found a path, between 0 and 1.
    state.counters["joined"] =
        benchmark::Counter(static_cast<double>(joined), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_CheckToPointCanRemove);

void BM_FirstJoinablePairScanWithoutAnyPair(benchmark::State& state) {
    Platform::Log::SetLevel(Platform::LogLevel::Info);
    Board board = BoardWithoutJoinablePair();
    // Checks the premise before timing: a joinable pair would let the scan stop early, and the
    // figure would no longer be that of a full scan.
    if (board.FindFirstJoinablePair()) {
        state.SkipWithError("the board meant to have no joinable pair has one");
        return;
    }
    for (auto _ : state) {
        // The scan finds nothing and nothing is removed, so every iteration repeats the same work.
        benchmark::DoNotOptimize(board.FindFirstJoinablePair());
    }
}
BENCHMARK(BM_FirstJoinablePairScanWithoutAnyPair)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
