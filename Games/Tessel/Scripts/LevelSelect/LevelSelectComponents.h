#pragma once

namespace TesselGame {

// Makes the level map's behaviours known to layouts under their class names.
void RegisterLevelSelectComponents();

}  // namespace TesselGame
