/*
 * Measures how much room a mask's board leaves inside the play area, on one screen or at worst
 * over a class. FitOnScreen points the game's view at the screen, lets the game place the cells
 * and takes the smallest slack; FitInClass repeats that per screen and keeps the lowest.
 */
#include "PlayArea.h"

#include <algorithm>
#include <limits>

#include "Games/Tessel/Scripts/Level/GameDataManager.h"

namespace TesselLevels {
namespace {

// The geometry reads the view from a process-wide source; this points it at one screen for as
// long as the measurement takes.
class ScopedView {
public:
    explicit ScopedView(const Screen& screen) {
        const TesselGame::ViewMetrics view{PlayArea::kOrthographicSize, screen.width,
                                           screen.height};
        TesselGame::GameDataManager::SetViewSource([view] { return view; });
    }
    // Clears the source without restoring an earlier one, so two of these must not overlap.
    ~ScopedView() { TesselGame::GameDataManager::SetViewSource({}); }
    ScopedView(const ScopedView&) = delete;
    ScopedView& operator=(const ScopedView&) = delete;
};

}  // namespace

Fit FitOnScreen(const TesselGame::MapInfo& mask, const Screen& screen) {
    using TesselGame::GameDataManager;
    // Must come before the geometry calls below, which read the view.
    const ScopedView view(screen);
    const float halfWidth =
        PlayArea::kOrthographicSize * GameDataManager::CurrentView().AspectRatio();
    const float top = PlayArea::kMarginTop - PlayArea::kClearance;
    const float bottom = PlayArea::kToolBarTop + PlayArea::kClearance;

    float margin = std::numeric_limits<float>::max();
    const auto board = GameDataManager::BlockInfoListByBaseInfo(
        mask, GameDataManager::MarginLeft(), PlayArea::kMarginTop, PlayArea::kMarginBottom);
    for (const auto& row : board) {
        for (const TesselGame::BlockInfo& cell : row) {
            // Slack to the left, right, lower and upper limits in turn. The vertical limits are
            // -3.9 and 3.5, so a cell whose top is at 3.6 gives -0.1. Empty cells count as well.
            margin = std::min({margin, cell.rect.x + halfWidth, halfWidth - cell.rect.xMax(),
                               cell.rect.y - bottom, top - cell.rect.yMax()});
        }
    }
    return {margin, &screen};
}

Fit FitInClass(const TesselGame::MapInfo& mask, const ScreenClass& screenClass) {
    Fit tightest{std::numeric_limits<float>::max(), nullptr};
    for (const Screen& screen : screenClass.screens) {
        const Fit fit = FitOnScreen(mask, screen);
        if (fit.margin < tightest.margin) {
            tightest = fit;
        }
    }
    return tightest;
}

}  // namespace TesselLevels
