#pragma once

namespace TesselGame {

// Registers the music owner, the switches and the settings popup under their layout names, and
// gives every button press its click sound.
void RegisterAudioComponents();

}  // namespace TesselGame
