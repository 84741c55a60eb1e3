/*
 * Counts undrawn steps in a row: the first two still answer the frame time, the third goes by
 * underWay.
 */
#include "Platform/App/StepPacer.h"

#include <algorithm>

namespace Platform {

std::optional<double> StepPacer::After(bool drewFrame, std::optional<double> underWay) {
    stillSteps_ = drewFrame ? 0 : stillSteps_ + 1;
    if (stillSteps_ < ActiveSteps) {
        return FrameSeconds;
    }
    if (!underWay) {
        return std::nullopt;
    }
    return std::max(FrameSeconds, *underWay);
}

}  // namespace Platform
