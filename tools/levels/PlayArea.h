#pragma once

#include "Games/Tessel/Scripts/Level/MapInfo.h"
#include "ScreenClass.h"

namespace TesselLevels {

// The play screen the masks are made for; the play screen is laid out to match:
//   camera "MainCamera" at (0, 0), orthographic size h = 5 (world height 10) on every screen;
//   header bar over the top 14% of the screen, so marginTop (its lower edge) = +3.6;
//   tool bar over the bottom 10%, so marginBottom (its lower edge) = -5.0, its upper edge -4.0;
//   side margin 0.3, fixed by the game.
// The game centres the board between marginTop and marginBottom. A board fits a screen of aspect
// a when every cell of its whole grid lies within x in [-h*a, h*a] and y in
// [tool bar upper edge + 0.1, marginTop - 0.1].
struct PlayArea {
    static constexpr float kOrthographicSize = 5.0f;
    static constexpr float kMarginTop = 3.6f;
    static constexpr float kMarginBottom = -5.0f;
    static constexpr float kToolBarTop = -4.0f;
    static constexpr float kClearance = 0.1f;
};

struct Fit {
    // The smallest slack of any cell to the edges of the play area, in world units; below 0 the
    // board overlaps a bar or leaves the screen.
    float margin;
    const Screen* tightest;  // the screen on which the slack is smallest
};

// Places the board with the game's own geometry on that screen.
Fit FitOnScreen(const TesselGame::MapInfo& mask, const Screen& screen);
// The tightest fit over every screen of the class.
Fit FitInClass(const TesselGame::MapInfo& mask, const ScreenClass& screenClass);

}  // namespace TesselLevels
