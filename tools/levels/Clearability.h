#pragma once

#include <optional>
#include <vector>

#include "Games/Tessel/Scripts/Board/Board.h"
#include "MaskFile.h"

namespace TesselLevels {

struct SolveOptions {
    int deals = 100;       // boards dealt per level and screen class
    double seconds = 2.0;  // search budget of one board, in processor time
    int jobs = 0;          // worker threads; 0 for one per core
};

// How the deals of one mask fared.
struct Clearability {
    int deals = 0;
    int cleared = 0;
    int unknown = 0;
    // Over the deals that were not cleared: the median of the fewest tiles left on any board
    // reached where no pair joins. Absent when every deal was cleared or none reached one.
    std::optional<double> medianTilesAtDeadEnd;

    double ShareCleared() const { return deals == 0 ? 0.0 : static_cast<double>(cleared) / deals; }
    double ShareUnknown() const { return deals == 0 ? 0.0 : static_cast<double>(unknown) / deals; }
};

// The worker threads the options ask for: jobs, or one per core when jobs is 0.
int WorkerCount(const SolveOptions& options);

// The board the game would deal for the mask on the given deal: the deal's shuffles run on seeds
// fixed by the mask's class, its level and the deal's number, so every run sees the same boards.
TesselGame::Board DealBoard(const MaskFile& file, int deal);

// Deals and searches every readable mask, spreading the boards over the worker threads. One entry
// per file, in the order given; a file without a mask gets an entry with no deals.
std::vector<Clearability> MeasureClearability(const std::vector<MaskFile>& files,
                                              const SolveOptions& options);

}  // namespace TesselLevels
