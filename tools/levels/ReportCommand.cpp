/*
 * Prints a table with one row per level mask file, then returns an exit code. The files are read
 * first and clearability is measured for the whole batch, so the loop can pair files[i] with
 * measured[i]. A file whose mask could not be read gets its own kind of row and the run goes on,
 * but the result is then 1 instead of 0.
 */
#include <algorithm>
#include <cstdio>
#include <vector>

#include "Clearability.h"
#include "Commands.h"
#include "Games/Tessel/Scripts/Level/LevelClock.h"
#include "Games/Tessel/Scripts/Level/TileKindDeal.h"
#include "MaskFile.h"
#include "PlayArea.h"

namespace TesselLevels {
namespace {

// The deal uses KindCount kinds, or one per pair when there are fewer pairs than that.
int KindsUsed(int tiles) {
    // Integer division counts pairs: 10 tiles allow at most 5 kinds.
    return std::min(TesselGame::TileKindDeal::KindCount(tiles), tiles / 2);
}

}  // namespace

int RunReport(const std::filesystem::path& dataFolder, const SolveOptions& options) {
    const std::optional<std::vector<MaskFile>> read = ReadMaskFilesByLevel(dataFolder, "report");
    if (!read) {
        return 1;
    }
    const std::vector<MaskFile>& files = *read;

    const std::vector<Clearability> measured = MeasureClearability(files, options);
    const bool withClearable = options.deals > 0;

    bool allRead = true;
    std::printf("%5s  %-12s  %4s  %7s  %5s  %5s  %12s  %10s%s\n", "level", "class", "rows",
                "columns", "tiles", "kinds", "time_limit_s", "fit_margin",
                withClearable ? "  clearable" : "");
    for (std::size_t i = 0; i < files.size(); ++i) {
        const MaskFile& file = files[i];
        const std::string folder(file.screenClass->folder);
        // Must stay ahead of FitInClass, which is given the dereferenced mask.
        if (!file.mask) {
            PrintUnreadableRow(file);
            allRead = false;
            continue;
        }
        const Fit fit = FitInClass(*file.mask, *file.screenClass);
        std::printf(
            "%5d  %-12s  %4d  %7d  %5d  %5d  %12.1f  %10.3f", file.level, folder.c_str(), file.rows,
            file.columns, file.tiles, KindsUsed(file.tiles),
            TesselGame::LevelClock::TimeLimitSeconds(file.tiles, TesselGame::Difficulty::Easy),
            fit.margin);
        // The same flag adds the heading's last column, so heading and rows stay aligned; without
        // deals, measured is never indexed.
        if (withClearable) {
            std::printf("  %8.1f%%", 100.0 * measured[i].ShareCleared());
        }
        std::printf("\n");
    }
    return allRead ? 0 : 1;
}

}  // namespace TesselLevels
