#pragma once

namespace TesselGame {

// Registers the music owner, the switches and the settings popup under their layout names.
void RegisterAudioComponents();

}  // namespace TesselGame
