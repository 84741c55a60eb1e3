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
// Open figures (stripes, rings, islands) come first. The later a segment, the more of its levels
// draw compact figures with straight edges (blocks, thick frames, windows, houses, bridges),
// which lock up most often; round and stepped figures (discs, diamonds, lenses, stars) leave
// their tiles open to the space around them and stay the gentler levels among them.
// clang-format off
constexpr std::string_view kLevelFamilies[kLevelCount] = {
    // 1 to 10
    "frame", "row-stripes", "cross", "diamond", "column-stripes",
    "checker", "ring", "heart", "islands", "window",
    // 11 to 20
    "chevrons", "hourglass", "pyramid", "disc", "diagonal-cross",
    "rings", "letter-h", "lens", "waves", "bowtie",
    // 21 to 30
    "dice", "bricks", "islands", "octagon", "bridge",
    "frame", "diamond", "checker", "heart", "star",
    // 31 to 40
    "window", "cross", "ring", "row-stripes", "hourglass",
    "quarters", "column-stripes", "lens", "pyramid", "disc",
    // 41 to 50
    "rings", "letter-h", "star", "bowtie", "chevrons",
    "dice", "bricks", "octagon", "waves", "bridge",
    // 51 to 60
    "heart", "diamond", "disc", "lens", "cross",
    "quarters", "ring", "star", "hourglass", "block",
    // 61 to 70
    "disc", "pyramid", "octagon", "lens", "bowtie",
    "dice", "block", "star", "bridge", "heart",
    // 71 to 80
    "lens", "heart", "hourglass", "star", "octagon",
    "dice", "pyramid", "diamond", "bridge", "cross",
    // 81 to 90
    "pyramid", "frame", "hourglass", "lens", "octagon",
    "dice", "window", "bridge", "star", "block",
};
// clang-format on

constexpr int kMinSide = 4;
constexpr int kMaxRowsPerColumn = 3;
// Tiles grow from about 16 at level 1 to about kLastLevelTiles at the last, whatever the screen.
// The deal gives every kind four tiles or more once a board has 88, and such boards can nearly
// always be cleared however they are shaped; the last levels stay below that, where buried tiles
// still decide.
constexpr double kFirstLevelTiles = 16.0;
constexpr double kLastLevelTiles = 62.0;
constexpr double kLastLevelShare = 0.85;  // of the largest full board, for a class too small
constexpr double kGrowthCurve = 0.8;
// The share of buried tiles rises evenly from none at level 1 to kLastBuriedShare at the last:
// what makes the later levels harder to clear.
constexpr double kLastBuriedShare = 0.5;
// A candidate board costs the share by which its tile count misses the target, as much per share
// of buried tiles it misses, plus a little per step away from the wanted shape and for a board the
// game would draw off centre, plus much for a board that would make the level smaller than the one
// before by more than a little (a stricter bound than the checker's 15%, so that the checked-in
// masks pass it with room).
constexpr double kBuriedWeight = 1.5;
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

double Progress(int level) {
    return (level - 1) / static_cast<double>(kLevelCount - 1);
}

double TargetTiles(int level, int largestBoard) {
    const double last = std::min(kLastLevelTiles, largestBoard * kLastLevelShare);
    return kFirstLevelTiles + (last - kFirstLevelTiles) * std::pow(Progress(level), kGrowthCurve);
}

double TargetBuriedShare(int level) {
    return kLastBuriedShare * Progress(level);
}

struct SizeGoal {
    double tiles;
    double buriedShare;
    double aspect;
    int previousTiles;   // 0 for the first level
    int tilesToSurpass;  // the most of any earlier level when this is the last, else 0
};

double Cost(const Mask& mask, const SizeGoal& goal) {
    const int tiles = mask.FilledCount();
    double cost = std::abs(tiles - goal.tiles) / goal.tiles;
    cost += kBuriedWeight * std::abs(mask.BuriedShare() - goal.buriedShare);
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
            goals.push_back({TargetTiles(level, largest[k].tiles), TargetBuriedShare(level),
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
