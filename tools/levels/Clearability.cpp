/*
 * Deals every readable mask several times and counts how many of the boards a search can clear.
 * MeasureClearability lists one job per file and deal, lets a pool of threads take jobs from a
 * shared counter, and folds the results into one entry per file. Each job builds its board in
 * DealBoard, where a mutex guards the shared random source, and then searches it without the lock.
 * Seeds come from class, level and deal number, so the order in which threads take jobs does not
 * change the boards.
 */
#include "Clearability.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <thread>

#include "ClearSearch.h"
#include "Games/Tessel/Scripts/Level/GameDataManager.h"
#include "Games/Tessel/Scripts/Level/TileKindDeal.h"
#include "Platform/Base/Random.h"
#include "PlayArea.h"

namespace TesselLevels {
namespace {

// The deal draws its seeds from the process-wide source, so only one deal may run at a time.
std::mutex g_dealMutex;

std::uint64_t DealSeed(const MaskFile& file, int deal) {
    const auto& classes = ScreenClasses();
    // The pointer must lie in the ScreenClasses() array, as the subtraction gives its index there.
    // Levels stay below 128, so classes never overlap: class 1, level 12, deal 3 gives 140 in the
    // high half and 6 in the low half.
    const auto classIndex = static_cast<std::uint64_t>(file.screenClass - classes.data());
    // The deal shuffles twice, taking two consecutive seeds.
    return ((classIndex * 128 + static_cast<std::uint64_t>(file.level)) << 32) |
           (static_cast<std::uint64_t>(deal) * 2);
}

struct DealResult {
    ClearSearch::Outcome outcome = ClearSearch::Outcome::Unknown;
    std::optional<int> fewestTilesAtDeadEnd;
};

std::optional<double> Median(std::vector<int> values) {
    if (values.empty()) {
        return std::nullopt;
    }
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    if (values.size() % 2 == 1) {
        return values[middle];
    }
    return (values[middle - 1] + values[middle]) / 2.0;
}

}  // namespace

int WorkerCount(const SolveOptions& options) {
    return options.jobs > 0 ? options.jobs
                            : std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

TesselGame::Board DealBoard(const MaskFile& file, int deal) {
    using TesselGame::GameDataManager;
    // The mask must be set. The deal works on a copy, because other workers read the same file.
    TesselGame::MapInfo info = *file.mask;
    // Held until the return, so the seed's scope ends before another thread can deal.
    const std::lock_guard lock(g_dealMutex);
    {
        const Platform::ScopedRandomSeed seed(DealSeed(file, deal));
        TesselGame::TileKindDeal::Deal(info.m_blockBaseInfoList);
    }
    // The search reads only the grid: the cells are placed as on the typical phone.
    return TesselGame::Board(GameDataManager::BlockInfoListByBaseInfo(
        info, GameDataManager::MarginLeft(), PlayArea::kMarginTop, PlayArea::kMarginBottom,
        TesselGame::ViewMetrics{}));
}

std::vector<Clearability> MeasureClearability(const std::vector<MaskFile>& files,
                                              const SolveOptions& options) {
    struct Work {
        std::size_t file;
        int deal;
    };
    std::vector<Work> work;
    for (std::size_t file = 0; file < files.size(); ++file) {
        if (files[file].mask) {
            for (int deal = 0; deal < options.deals; ++deal) {
                work.push_back({file, deal});
            }
        }
    }
    // The biggest boards first, so that no worker is left with a long search at the end.
    std::stable_sort(work.begin(), work.end(), [&](const Work& a, const Work& b) {
        return files[a.file].tiles > files[b.file].tiles;
    });

    const auto budget = std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::duration<double>(options.seconds));
    // With 100 deals, file 2 and deal 5 use slot 205. No two jobs share a slot, so workers write
    // without a lock.
    std::vector<DealResult> results(files.size() * static_cast<std::size_t>(options.deals));
    std::atomic<std::size_t> next = 0;
    const auto worker = [&] {
        for (std::size_t item = next++; item < work.size(); item = next++) {
            const Work& job = work[item];
            const ClearSearch::Result result =
                ClearSearch::Solve(DealBoard(files[job.file], job.deal), budget);
            results[job.file * static_cast<std::size_t>(options.deals) +
                    static_cast<std::size_t>(job.deal)] = {result.outcome,
                                                           result.fewestTilesAtDeadEnd};
        }
    };
    {
        // A jthread joins when destroyed, so the closing brace waits for every worker before the
        // results are read.
        std::vector<std::jthread> workers;
        for (int i = 0; i < WorkerCount(options); ++i) {
            workers.emplace_back(worker);
        }
    }

    std::vector<Clearability> measured(files.size());
    for (std::size_t file = 0; file < files.size(); ++file) {
        if (!files[file].mask) {
            continue;
        }
        Clearability& level = measured[file];
        std::vector<int> deadEnds;
        for (int deal = 0; deal < options.deals; ++deal) {
            const DealResult& result = results[file * static_cast<std::size_t>(options.deals) +
                                               static_cast<std::size_t>(deal)];
            ++level.deals;
            if (result.outcome == ClearSearch::Outcome::Cleared) {
                ++level.cleared;
                continue;
            }
            // An unknown deal may still have met a dead end, so it goes on to the median below.
            if (result.outcome == ClearSearch::Outcome::Unknown) {
                ++level.unknown;
            }
            if (result.fewestTilesAtDeadEnd) {
                deadEnds.push_back(*result.fewestTilesAtDeadEnd);
            }
        }
        level.medianTilesAtDeadEnd = Median(std::move(deadEnds));
    }
    return measured;
}

}  // namespace TesselLevels
