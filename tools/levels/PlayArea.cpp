/*
 * Places a mask's board with the game's own geometry and measures the smallest gap between any
 * cell and the limits of the play area, for one screen or for the tightest of a class.
 */
#include "PlayArea.h"

#include <algorithm>
#include <limits>

#include "Games/Tessel/Scripts/Level/GameDataManager.h"

namespace TesselLevels {

Fit FitOnScreen(const TesselGame::MapInfo& mask, const Screen& screen) {
    using TesselGame::GameDataManager;
    const TesselGame::ViewMetrics view{PlayArea::kOrthographicSize, screen.width, screen.height};
    const float halfWidth = PlayArea::kOrthographicSize * view.AspectRatio();
    const float top = PlayArea::kMarginTop - PlayArea::kClearance;
    // Measured from the tool bar's upper edge, giving -3.9, although the board is centred down to
    // kMarginBottom.
    const float bottom = PlayArea::kToolBarTop + PlayArea::kClearance;

    float margin = std::numeric_limits<float>::max();
    const auto board = GameDataManager::BlockInfoListByBaseInfo(
        mask, GameDataManager::MarginLeft(), PlayArea::kMarginTop, PlayArea::kMarginBottom, view);
    for (const auto& row : board) {
        for (const TesselGame::BlockInfo& cell : row) {
            // Left, right, bottom and top slack: with halfWidth 2.5, a cell starting at x = -2.2
            // has 0.3 on the left.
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
        // On a tie the earlier screen stays.
        if (fit.margin < tightest.margin) {
            tightest = fit;
        }
    }
    return tightest;
}

}  // namespace TesselLevels
