// links: tessel_level_solver
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

#include "ClearSearch.h"
#include "Clearability.h"
#include "MaskFile.h"
#include "Platform/Base/Log.h"

namespace {

using TesselLevels::Clearability;
using TesselLevels::MaskFile;

// Reads the masks from the source tree, outside the timed loops, so file access doesn't count in
// either result.
std::vector<MaskFile> PackagedMasks() {
    return TesselLevels::ReadMaskFiles(std::filesystem::path(TESSEL_SOURCE_DIR) / "assets");
}

// The designers' run: every packaged level in every screen class at 100 deals on four threads,
// as `tessel-levels solve --deals 100 --jobs 4` does it. The budget is two minutes.
void BM_SolveEveryLevel(benchmark::State& state) {
    Platform::Log::SetQuiet(true);
    const std::vector<MaskFile> files = PackagedMasks();
    TesselLevels::SolveOptions options;
    options.deals = static_cast<int>(state.range(0));
    options.jobs = 4;
    int deals = 0;
    int cleared = 0;
    int unknown = 0;
    for (auto _ : state) {
        const std::vector<Clearability> measured = MeasureClearability(files, options);
        // Reset on each pass, so the counters describe one run and not the sum of several.
        deals = cleared = unknown = 0;
        for (const Clearability& level : measured) {
            deals += level.deals;
            cleared += level.cleared;
            unknown += level.unknown;
        }
    }
    state.counters["masks"] = static_cast<double>(files.size());
    state.counters["deals"] = deals;
    // The max keeps the division defined when no deal was made; the result is then 0.
    state.counters["cleared_pct"] = 100.0 * cleared / std::max(deals, 1);
    state.counters["unknown"] = unknown;
}
// Arg(100) arrives as range(0), the deals per mask. Real time is reported since the work is spread
// over threads, and the process CPU time includes what the workers spend.
BENCHMARK(BM_SolveEveryLevel)
    ->Arg(100)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

// One board of the largest packaged level, dealt and searched on one thread.
void BM_SolveOneLargestBoard(benchmark::State& state) {
    Platform::Log::SetQuiet(true);
    const std::vector<MaskFile> files = PackagedMasks();
    // A reference into files, which must stay alive and unchanged through the loop. The list must
    // not be empty, as max_element would then return the end; among equal tile counts the first
    // one wins.
    const MaskFile& largest =
        *std::max_element(files.begin(), files.end(),
                          [](const MaskFile& a, const MaskFile& b) { return a.tiles < b.tiles; });
    int deal = 0;
    std::int64_t nodes = 0;
    for (auto _ : state) {
        // Deal numbers run from 0 to 99 and start again, so a long run averages over the same
        // hundred boards instead of timing a single one.
        const auto result = TesselLevels::ClearSearch::Solve(
            TesselLevels::DealBoard(largest, deal++ % 100), std::chrono::seconds(2));
        nodes += result.nodes;
    }
    state.counters["tiles"] = largest.tiles;
    // kAvgIterations divides the sum by the iterations, giving nodes per board.
    state.counters["nodes"] =
        benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SolveOneLargestBoard)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
