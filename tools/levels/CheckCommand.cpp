/*
 * Checks a folder of level masks against the packaging rules and turns the findings into printed
 * text and an exit code. RunCheck owns the list of problem strings and passes it to each helper,
 * which appends to it, so one run reports many failures at once. It reads the masks once, then
 * walks them in order, handing each one its predecessor and a running record of the tightest fit.
 * That record holds a pointer into the vector of files, so the vector has to stay unchanged until
 * the summary is printed.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "Commands.h"
#include "Games/Tessel/Scripts/Level/GameDataManager.h"
#include "MaskFile.h"
#include "PlayArea.h"

namespace TesselLevels {
namespace {

// A level may hold fewer tiles than the one before it, but not much fewer: players feel levels
// getting easier.
constexpr double kLeastShareOfPrevious = 0.85;

std::string ScreenName(const Screen& screen) {
    return std::to_string(screen.width) + "x" + std::to_string(screen.height);
}

// The tool's screens must be the ones the game sends to each folder, or the fit says nothing.
void CheckScreensPickTheirFolder(std::vector<std::string>& problems) {
    for (const ScreenClass& screenClass : ScreenClasses()) {
        const std::string expected = "LinkMap/" + std::string(screenClass.folder) + "/map_";
        for (const Screen& screen : screenClass.screens) {
            // Both sides are cast first because integer division would drop the fraction: 1024 by
            // 768 would give 1 and not 1.333.
            const float ratio =
                static_cast<float>(screen.width) / static_cast<float>(screen.height);
            const std::string prefix = TesselGame::GameDataManager::LevelMapPrefix(ratio);
            if (prefix != expected) {
                problems.push_back("screen " + ScreenName(screen) + " reads " + prefix +
                                   "*.csv, not " + expected + "*.csv");
            }
        }
    }
}

// A file without a mask yields one problem and stops here, since the later rules all read the
// mask. The other rules are tested independently, so one file can add several problems.
void CheckMask(const MaskFile& file, const MaskFile* previous, std::vector<std::string>& problems,
               Fit& tightest, const MaskFile*& tightestFile) {
    if (!file.mask) {
        problems.push_back(file.missing ? file.path + ": missing" : file.unreadable);
        return;
    }
    for (const int line : file.linesWithOddFields) {
        problems.push_back(file.path + ": line " + std::to_string(line) +
                           ": a field other than 0 or 1, which the game reads as an empty cell");
    }
    // Zero or one cell is caught here first, so a lone tile is reported as too few and not also as
    // odd.
    if (file.tiles < 2) {
        problems.push_back(file.path + ": " + std::to_string(file.tiles) +
                           " filled cells, at least 2 needed");
    } else if (file.tiles % 2 != 0) {
        // Each removal takes two tiles, so the parity stays the same throughout: 7 tiles go 5, 3,
        // 1 and stop.
        problems.push_back(file.path + ": odd number of filled cells (" +
                           std::to_string(file.tiles) + "), so one tile can never be paired");
    }
    const Fit fit = FitInClass(*file.mask, *file.screenClass);
    // A margin of exactly zero passes. A tiny overshoot such as -0.0004 fails although it prints
    // as -0.000.
    if (fit.margin < 0.0f) {
        char margin[32];
        std::snprintf(margin, sizeof margin, "%.3f", fit.margin);
        problems.push_back(file.path + ": does not fit the play area on " +
                           ScreenName(*fit.tightest) + " (" + std::string(fit.tightest->label) +
                           "), margin " + margin);
    }
    // The strict comparison keeps the earlier file when two margins are equal.
    if (fit.margin < tightest.margin) {
        tightest = fit;
        tightestFile = &file;
    }
    // After a level of 100 tiles, 84 is reported and 86 is not. A predecessor that could not be
    // read has no count to compare with, so the rule is skipped.
    if (previous != nullptr && previous->mask &&
        file.tiles < kLeastShareOfPrevious * previous->tiles) {
        problems.push_back(file.path + ": " + std::to_string(file.tiles) +
                           " tiles, more than 15% fewer than level " +
                           std::to_string(previous->level) + " (" +
                           std::to_string(previous->tiles) + ")");
    }
}

}  // namespace

int RunCheck(const std::filesystem::path& dataFolder) {
    if (!HasMaskFolder(dataFolder)) {
        std::printf("tessel-levels check: no LinkMap folder under %s\n",
                    dataFolder.string().c_str());
        return 1;
    }
    std::vector<std::string> problems;
    CheckScreensPickTheirFolder(problems);

    const std::vector<MaskFile> files = ReadMaskFiles(dataFolder);
    // The starting margin is far above what a play area ten units high can yield, so the first
    // measured mask replaces it.
    Fit tightest{1e9f, nullptr};
    const MaskFile* tightestFile = nullptr;
    for (size_t i = 0; i < files.size(); ++i) {
        // The entry just before must be the level below in the same class, so this depends on the
        // order of ReadMaskFiles. Level 1 has no predecessor, which keeps it from being compared
        // with the end of another class.
        const MaskFile* previous = files[i].level > 1 ? &files[i - 1] : nullptr;
        CheckMask(files[i], previous, problems, tightest, tightestFile);
    }

    for (const std::string& problem : problems) {
        std::printf("%s\n", problem.c_str());
    }
    if (!problems.empty()) {
        std::printf("tessel-levels check: %zu problem%s in %zu masks under %s\n", problems.size(),
                    problems.size() == 1 ? "" : "s", files.size(), dataFolder.string().c_str());
        return 1;
    }
    std::printf("tessel-levels check: all %zu masks under %s pass (tightest fit %.3f: %s on %s)\n",
                files.size(), dataFolder.string().c_str(), tightest.margin,
                tightestFile->path.c_str(), ScreenName(*tightest.tightest).c_str());
    return 0;
}

}  // namespace TesselLevels
