#include "LevelPlan.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>

#include "ShapeFamily.h"

namespace TesselLevels {
namespace {

// The figure of every level, ten to a segment of the level map; no figure twice in a segment.
// Figures that leave many gaps come first; the later segments use figures that can still fill
// most of a large board, so the tile count keeps growing while the holes keep paths interesting.
// clang-format off
constexpr std::string_view kLevelFamilies[kLevelCount] = {
    // 1 to 10
    "block", "frame", "row-stripes", "cross", "diamond",
    "column-stripes", "checker", "ring", "heart", "islands",
    // 11 to 20
    "window", "hourglass", "pyramid", "disc", "diagonal-cross",
    "rings", "letter-h", "lens", "chevrons", "bowtie",
    // 21 to 30
    "dice", "bricks", "waves", "octagon", "bridge",
    "frame", "diamond", "checker", "heart", "star",
    // 31 to 40
    "islands", "cross", "ring", "row-stripes", "hourglass",
    "window", "column-stripes", "lens", "pyramid", "disc",
    // 41 to 50
    "rings", "letter-h", "diagonal-cross", "bowtie", "chevrons",
    "dice", "bricks", "octagon", "waves", "bridge",
    // 51 to 60
    "heart", "diamond", "frame", "checker", "cross",
    "islands", "ring", "window", "hourglass", "quarters",
    // 61 to 70
    "disc", "pyramid", "rings", "lens", "bowtie",
    "dice", "chevrons", "octagon", "bricks", "bridge",
    // 71 to 80
    "heart", "quarters", "waves", "frame", "checker",
    "cross", "ring", "hourglass", "window", "disc",
    // 81 to 90
    "dice", "bowtie", "octagon", "bricks", "rings",
    "bridge", "heart", "diamond", "star", "checker",
};
// clang-format on

constexpr int kMinSide = 4;
constexpr int kMaxRowsPerColumn = 3;
constexpr double kFirstLevelTiles = 16.0;
constexpr double kLastLevelShare = 0.85;  // of the largest full board, at the level before last
constexpr double kGrowthCurve = 1.2;      // above 1: early levels stay small for longer
// A candidate board costs the share by which its tile count misses the target, plus a little per
// step away from the wanted shape and for a board the game would draw off centre, plus much for a
// board that would make the level smaller than the one before by more than a little (a stricter
// bound than the checker's 15%, so that the checked-in masks pass it with room).
constexpr double kAspectWeight = 0.3;
constexpr double kOffCentrePenalty = 0.1;
constexpr double kLeastShare = 0.88;
constexpr double kShrinkPenalty = 2.0;

struct LargestBoard {
    int tiles;
    double aspect;  // rows per column
};

LargestBoard FindLargestBoard(const ClassLimits& limits, int screenClass, const FitTest& fits) {
    const int columns = limits.maxColumns;
    int rows = 0;
    while (rows < kMaxRowsPerColumn * columns && fits(Mask(columns, rows + 1, true), screenClass)) {
        ++rows;
    }
    if (rows < kMinSide) {
        throw std::runtime_error("no board of " + std::to_string(columns) + " columns fits");
    }
    return {columns * rows, static_cast<double>(rows) / columns};
}

// The last level asks for the largest board itself.
double TargetTiles(int level, int largestBoard) {
    if (level == kLevelCount) {
        return largestBoard;
    }
    const double progress = (level - 1) / static_cast<double>(kLevelCount - 2);
    return kFirstLevelTiles +
           (largestBoard * kLastLevelShare - kFirstLevelTiles) * std::pow(progress, kGrowthCurve);
}

struct SizeGoal {
    double tiles;
    double aspect;
    int previousTiles;   // 0 for the first level
    int tilesToSurpass;  // the most of any earlier level when this is the last, else 0
};

double Cost(const Mask& mask, const SizeGoal& goal) {
    const int tiles = mask.FilledCount();
    double cost = std::abs(tiles - goal.tiles) / goal.tiles;
    cost += kAspectWeight *
            std::abs(std::log(static_cast<double>(mask.Rows()) / mask.Columns() / goal.aspect));
    if (!mask.SpansGrid()) {
        cost += kOffCentrePenalty;
    }
    if (tiles < kLeastShare * goal.previousTiles || tiles <= goal.tilesToSurpass) {
        cost += kShrinkPenalty;
    }
    return cost;
}

// A figure on an odd width has an odd count only through its middle column; taking the tile off
// the centre cell keeps it mirror-symmetric and makes the level clearable.
void MakeCountEven(Mask& mask) {
    const int x = mask.Columns() / 2;
    const int y = mask.Rows() / 2;
    if (mask.FilledCount() % 2 != 0 && mask.Columns() % 2 != 0 && mask.Filled(x, y)) {
        mask.Set(x, y, false);
    }
}

struct Candidate {
    Mask mask;
    double cost;
};

std::optional<Candidate> BestSize(const ShapeFamily& family, int variant, const ClassLimits& limits,
                                  int screenClass, const SizeGoal& goal,
                                  const std::vector<Mask>& earlier, const FitTest& fits) {
    std::optional<Candidate> best;
    for (int columns = kMinSide; columns <= limits.maxColumns; ++columns) {
        for (int rows = kMinSide; rows <= kMaxRowsPerColumn * limits.maxColumns; ++rows) {
            Mask mask = family.draw(columns, rows, variant);
            MakeCountEven(mask);
            const int tiles = mask.FilledCount();
            if (tiles < 2 || tiles % 2 != 0 || (tiles == columns * rows && !family.mayFillGrid) ||
                std::find(earlier.begin(), earlier.end(), mask) != earlier.end()) {
                continue;
            }
            const double cost = Cost(mask, goal);
            if ((!best || cost < best->cost) && fits(mask, screenClass)) {
                best = Candidate{std::move(mask), cost};
            }
        }
    }
    return best;
}

// One variant for every class, so that a level has the same character everywhere: the one whose
// best sizes together come closest to the goals.
std::optional<PlannedLevel> PlanLevel(int level, const ShapeFamily& family,
                                      const std::vector<ClassLimits>& classes,
                                      const std::vector<SizeGoal>& goals,
                                      const std::vector<std::vector<Mask>>& earlier,
                                      const FitTest& fits) {
    std::optional<PlannedLevel> chosen;
    double chosenCost = std::numeric_limits<double>::max();
    for (int variant = 0; variant < family.variants; ++variant) {
        PlannedLevel planned{level, family.name, variant, {}};
        double cost = 0.0;
        for (size_t k = 0; k < classes.size(); ++k) {
            std::optional<Candidate> best = BestSize(
                family, variant, classes[k], static_cast<int>(k), goals[k], earlier[k], fits);
            if (!best) {
                cost = std::numeric_limits<double>::max();
                break;
            }
            cost += best->cost;
            planned.masks.push_back(std::move(best->mask));
        }
        if (cost < chosenCost) {
            chosenCost = cost;
            chosen = std::move(planned);
        }
    }
    return chosen;
}

}  // namespace

std::vector<PlannedLevel> PlanLevels(const std::vector<ClassLimits>& classes, const FitTest& fits) {
    std::vector<LargestBoard> largest;
    for (size_t k = 0; k < classes.size(); ++k) {
        largest.push_back(FindLargestBoard(classes[k], static_cast<int>(k), fits));
    }

    std::vector<PlannedLevel> levels;
    std::vector<std::vector<Mask>> earlier(classes.size());
    for (int level = 1; level <= kLevelCount; ++level) {
        const ShapeFamily* family = FindShapeFamily(kLevelFamilies[level - 1]);
        if (family == nullptr) {
            throw std::runtime_error("level " + std::to_string(level) + " names no known figure");
        }
        std::vector<SizeGoal> goals;
        for (size_t k = 0; k < classes.size(); ++k) {
            int most = 0;
            for (const Mask& mask : earlier[k]) {
                most = std::max(most, mask.FilledCount());
            }
            goals.push_back({TargetTiles(level, largest[k].tiles),
                             family->aspect > 0 ? family->aspect : largest[k].aspect,
                             earlier[k].empty() ? 0 : earlier[k].back().FilledCount(),
                             level == kLevelCount ? most : 0});
        }

        std::optional<PlannedLevel> chosen =
            PlanLevel(level, *family, classes, goals, earlier, fits);
        if (!chosen) {
            throw std::runtime_error("level " + std::to_string(level) + ": no size of figure " +
                                     std::string(family->name) + " fits every screen class");
        }
        for (size_t k = 0; k < classes.size(); ++k) {
            earlier[k].push_back(chosen->masks[k]);
        }
        levels.push_back(std::move(*chosen));
    }
    return levels;
}

}  // namespace TesselLevels
