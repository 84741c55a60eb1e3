#pragma once

#include "CookOutput.h"
#include "Synth.h"

namespace TesselCook {

// Eight calm bars in C major at 80 beats a minute (24 seconds) that loop without a seam: pads,
// a plucked arpeggio, a soft bass and a bell melody.
Samples BackgroundMusic();
constexpr float MusicLoopSeconds = 24.0f;

// "Audio/Music/Background".
void CookMusic(CookOutput& output);

}  // namespace TesselCook
