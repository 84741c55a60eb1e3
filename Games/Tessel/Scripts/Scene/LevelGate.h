#pragma once

#include <optional>

#include "Games/Tessel/Scripts/Level/MapInfo.h"

namespace TesselGame {

// The one check before the play screen is loaded for a level: a level whose data cannot be
// played (a broken level map file, a record that cannot be read or mended) is not opened. The
// player is told by a toast and stays on the screen they are on.
class LevelGate {
public:
    // The level's record, ready to play, dealt for the running screen when it has none yet;
    // nullopt once the player has been told why not (and the reason logged).
    static std::optional<MapInfo> Open(int gameLevels);
};

}  // namespace TesselGame
