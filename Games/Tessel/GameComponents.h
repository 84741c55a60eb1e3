#pragma once

namespace TesselGame {

// Makes every behaviour the game's layouts name known under its class name (the shared
// behaviours, scene changes, popups and the play screen), and the materials they draw with.
// Called once at start-up, after the platform's own components.
void RegisterGameComponents();

}  // namespace TesselGame
