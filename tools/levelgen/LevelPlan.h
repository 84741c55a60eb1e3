#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "Mask.h"

namespace TesselLevels {

// Whether a mask fits the play area of every screen of one class (index into the classes the
// plan is made for).
using FitTest = std::function<bool(const Mask& mask, int screenClass)>;

// How large the boards of one screen class may grow.
struct ClassLimits {
    // A tile must stay large enough under a fingertip on the smallest screen of the class.
    int maxColumns;
    // Rows per column of the play area on the class's typical screen: boards are drawn to about
    // that shape unless their figure wants its own.
    double playAreaAspect;
};

struct PlannedLevel {
    int level;
    std::string_view family;
    int variant;
    std::vector<Mask> masks;  // one per screen class, in the order of the limits
};

inline constexpr int kLevelCount = 90;

// The figure of every level and, per screen class, the size that brings its tile count closest
// to a count that grows steadily from about 16 tiles at level 1 to the largest board at the last
// level. A pure function: the same limits and fit test always give the same levels.
std::vector<PlannedLevel> PlanLevels(const std::vector<ClassLimits>& classes, const FitTest& fits);

}  // namespace TesselLevels
