#pragma once

namespace TesselGame {

// Makes the host's behaviours on screen labels known to layouts under their class names.
void RegisterHostComponents();

}  // namespace TesselGame
