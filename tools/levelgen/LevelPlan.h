#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "Mask.h"
#include "ScreenClass.h"

namespace TesselLevels {

// Whether a mask fits the play area of every screen of one class (index into the classes the
// plan is made for).
using FitTest = std::function<bool(const Mask& mask, int screenClass)>;

// How large the boards of one screen class may grow: a tile must stay large enough under a
// fingertip on the smallest screen of the class. The tallest full board of that width that fits
// is the class's largest board; other boards take its shape unless their figure wants its own.
struct ClassLimits {
    int maxColumns;
};

struct PlannedLevel {
    int level;
    std::string_view family;
    int variant;
    std::vector<Mask> masks;  // one per screen class, in the order of the limits
};

// The figure of every level and, per screen class, the size that brings its tile count and its
// share of buried tiles closest to counts that grow steadily from level 1 (about 16 tiles, none
// buried) to the last level, so that the levels grow harder to clear. A pure function: the same
// limits and fit test always give the same levels.
std::vector<PlannedLevel> PlanLevels(const std::vector<ClassLimits>& classes, const FitTest& fits);

}  // namespace TesselLevels
