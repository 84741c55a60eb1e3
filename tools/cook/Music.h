#pragma once

#include "CookOutput.h"
#include "Synth.h"

namespace TesselCook {

// Calm music in C major at 80 beats a minute that loops without a seam after 72 seconds: a theme
// of eight bars (A), a warmer middle with a walking bass (B) and the theme again with a new
// answer and a doubled tune (A'); pads, a plucked arpeggio, a soft bass and a bell melody.
Samples BackgroundMusic();
constexpr float MusicLoopSeconds = 72.0f;

// "Audio/Music/Background".
void CookMusic(CookOutput& output);

}  // namespace TesselCook
