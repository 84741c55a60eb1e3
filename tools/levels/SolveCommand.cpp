/*
 * Measures how often the deals of each mask can be cleared and prints a row per mask, then a
 * summary over all of them. Results are matched to files by index, and the totals grow only from
 * masks that were read. An unreadable mask still gets a row but turns the exit code to 1.
 */
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "Clearability.h"
#include "Commands.h"
#include "MaskFile.h"

namespace TesselLevels {

int RunSolve(const std::filesystem::path& dataFolder, const SolveOptions& options) {
    const std::optional<std::vector<MaskFile>> read = ReadMaskFilesByLevel(dataFolder, "solve");
    if (!read) {
        return 1;
    }
    const std::vector<MaskFile>& files = *read;

    // The clock brackets the measurement alone, leaving out reading and printing.
    const auto start = std::chrono::steady_clock::now();
    const std::vector<Clearability> measured = MeasureClearability(files, options);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;

    bool allRead = true;
    int deals = 0;
    int cleared = 0;
    int unknown = 0;
    std::printf("%5s  %-12s  %5s  %9s  %7s  %14s\n", "level", "class", "tiles", "clearable",
                "unknown", "dead_end_tiles");
    for (std::size_t i = 0; i < files.size(); ++i) {
        const MaskFile& file = files[i];
        const std::string folder(file.screenClass->folder);
        if (!file.mask) {
            PrintUnreadableRow(file);
            allRead = false;
            continue;
        }
        const Clearability& level = measured[i];
        deals += level.deals;
        cleared += level.cleared;
        unknown += level.unknown;
        // The dash stays when there is no median to show.
        char median[32] = "-";
        if (level.medianTilesAtDeadEnd) {
            std::snprintf(median, sizeof median, "%.1f", *level.medianTilesAtDeadEnd);
        }
        std::printf("%5d  %-12s  %5d  %8.1f%%  %6.1f%%  %14s\n", file.level, folder.c_str(),
                    file.tiles, 100.0 * level.ShareCleared(), 100.0 * level.ShareUnknown(), median);
    }
    // Percent per deal, with 0 standing in when no deals ran to avoid dividing by zero. With 200
    // deals it is 0.5, so 150 cleared print as 75.0%.
    const double share = deals == 0 ? 0.0 : 100.0 / deals;
    std::printf(
        "tessel-levels solve: %d deals, %d per mask, %.2f s of processor time each at most: "
        "%.1f%% clearable, %.1f%% unknown; %.1f s on %d threads\n",
        deals, options.deals, options.seconds, cleared * share, unknown * share, took.count(),
        WorkerCount(options));
    return allRead ? 0 : 1;
}

}  // namespace TesselLevels
