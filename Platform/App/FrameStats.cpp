/*
 * Tallies the steps of a windowed run and formats the totals as text, with negative times standing
 * for moments that have not come.
 */
#include "Platform/App/FrameStats.h"

#include <algorithm>
#include <cstdio>

namespace Platform {

void FrameStats::Count(double now, bool drewFrame, double plannedGap) {
    if (lastStep >= 0.0) {
        const double gap = now - lastStep;
        longestGap = std::max(longestGap, gap);
        if (gap > plannedGap * LateFactor) {
            ++late;
        }
    } else {
        firstStep = now;
    }
    lastStep = now;
    ++steps;
    if (drewFrame) {
        ++drawn;
        if (firstDrawn < 0.0) {
            firstDrawn = now - startSeconds;
        }
    }
}

std::string FrameStats::Line() const {
    // Steps are one more than the gaps between them: 601 steps over 10 s make 60.0 a second. A
    // single step reports 0.0 instead of dividing by zero.
    const double span = steps > 1 ? lastStep - firstStep : 0.0;
    char line[256];
    std::snprintf(line, sizeof line,
                  "frames: %lld steps in %.2f s (%.1f a second), %lld drawn, first drawn %.3f s "
                  "after start, longest step gap %.1f ms, %lld late",
                  steps, span, span > 0.0 ? (steps - 1) / span : 0.0, drawn, firstDrawn,
                  longestGap * 1000.0, late);
    return line;
}

}  // namespace Platform
