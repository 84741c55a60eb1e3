#include <algorithm>
#include <cstdio>
#include <vector>

#include "Commands.h"
#include "Games/Tessel/Scripts/Level/TileKindDeal.h"
#include "MaskFile.h"
#include "PlayArea.h"

namespace TesselLevels {
namespace {

// The deal uses KindCount kinds, or one per pair when there are fewer pairs than that.
int KindsUsed(int tiles) {
    return std::min(TesselGame::TileKindDeal::KindCount(tiles), tiles / 2);
}

// As the play screen sets it: the doubled tile count as a float, times 1.1 in single precision.
float TimeLimitSeconds(int tiles) {
    return static_cast<float>(tiles * 2) * 1.1f;
}

}  // namespace

int RunReport(const std::filesystem::path& dataFolder) {
    if (!HasMaskFolder(dataFolder)) {
        std::fprintf(stderr, "tessel-levels report: no LinkMap folder under %s\n",
                     dataFolder.string().c_str());
        return 1;
    }
    std::vector<MaskFile> files = ReadMaskFiles(dataFolder);
    std::stable_sort(files.begin(), files.end(),
                     [](const MaskFile& a, const MaskFile& b) { return a.level < b.level; });

    bool allRead = true;
    std::printf("%5s  %-12s  %4s  %7s  %5s  %5s  %12s  %10s\n", "level", "class", "rows", "columns",
                "tiles", "kinds", "time_limit_s", "fit_margin");
    for (const MaskFile& file : files) {
        const std::string folder(file.screenClass->folder);
        if (!file.mask) {
            std::printf("%5d  %-12s  unreadable: %s\n", file.level, folder.c_str(),
                        file.missing ? "missing" : file.unreadable.c_str());
            allRead = false;
            continue;
        }
        const Fit fit = FitInClass(*file.mask, *file.screenClass);
        std::printf("%5d  %-12s  %4d  %7d  %5d  %5d  %12.1f  %10.3f\n", file.level, folder.c_str(),
                    file.rows, file.columns, file.tiles, KindsUsed(file.tiles),
                    TimeLimitSeconds(file.tiles), fit.margin);
    }
    return allRead ? 0 : 1;
}

}  // namespace TesselLevels
