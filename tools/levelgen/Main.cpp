// tessel-levelgen: writes the level masks of every screen class from the level plan.

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "Games/Tessel/Scripts/Level/LevelMask.h"
#include "LevelPlan.h"
#include "PlayArea.h"
#include "ScreenClass.h"

namespace {

using namespace TesselLevels;

constexpr std::string_view kUsage =
    "usage: tessel-levelgen OUTPUT_FOLDER\n"
    "\n"
    "Writes OUTPUT_FOLDER/{iPhone,small_iPhone,iPad}/map_1.csv ... map_90.csv: the level\n"
    "masks the game packages under LinkMap/. The output depends on nothing but this program,\n"
    "so re-running it reproduces the checked-in masks byte for byte:\n"
    "    tessel-levelgen assets/LinkMap\n"
    "Every mask fits the play area of every screen of its class with a little to spare; run\n"
    "`tessel-levels check` and `tessel-levels report` to see the figures.\n";

// Widest boards per class, in the order of ScreenClasses(): ten columns keep a tile about 6 mm
// wide on a phone.
const std::vector<ClassLimits> kClassLimits = {{10}, {11}, {13}};

// Masks keep this much room, in world units, beyond what the fit rule asks, so that rounding in
// another build of the game cannot tip a board over the edge.
constexpr float kFitReserve = 0.005f;

bool Fits(const Mask& mask, int screenClass) {
    TesselGame::MapInfo info;
    info.m_blockBaseInfoList = TesselGame::LevelMask::Parse(mask.ToCsv(), "generated mask");
    return FitInClass(info, ScreenClasses()[static_cast<size_t>(screenClass)]).margin >=
           kFitReserve;
}

void Write(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out.flush()) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h")) {
        std::fputs(kUsage.data(), stdout);
        return 0;
    }
    if (argc != 2) {
        std::fputs(kUsage.data(), stderr);
        return 2;
    }
    try {
        const std::filesystem::path output = argv[1];
        const std::vector<PlannedLevel> levels = PlanLevels(kClassLimits, Fits);
        std::printf("level  figure/variant     tiles per class\n");
        for (const PlannedLevel& level : levels) {
            const std::string figure =
                std::string(level.family) + "/" + std::to_string(level.variant);
            std::printf("%5d  %-17s", level.level, figure.c_str());
            for (size_t k = 0; k < level.masks.size(); ++k) {
                Write(output / ScreenClasses()[k].folder /
                          ("map_" + std::to_string(level.level) + ".csv"),
                      level.masks[k].ToCsv());
                std::printf("  %s %d", std::string(ScreenClasses()[k].folder).c_str(),
                            level.masks[k].FilledCount());
            }
            std::printf("\n");
        }
        std::printf("wrote %zu masks under %s\n", levels.size() * kClassLimits.size(),
                    output.string().c_str());
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tessel-levelgen: %s\n", error.what());
        return 1;
    }
}
