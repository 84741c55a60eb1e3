#pragma once

#include "CookOutput.h"
#include "Synth.h"

namespace TesselCook {

Samples ChooseSound();   // a soft rising pop: a tile is picked up
Samples CancelSound();   // a soft falling blip: the pick is dropped
Samples BombSound();     // a boom with rumbling noise
Samples WarningSound();  // two short low buzzes: time is running out
Samples RefreshSound();  // a whoosh with shuffling ticks
Samples MatchSound();    // a bright two-note chime: a pair is removed
Samples ArmBombSound();  // a click and a fizzing fuse: the bomb is armed
Samples ErrorSound();    // a dull thud

// "Audio/tesselChoose", "tesselCancelBlock", "tesselUsingbomb", "tesselWarning",
// "tesselRefresh", "tesselDeleteicon", "tesselSelectbomb" and "Audio/error".
void CookSoundEffects(CookOutput& output);

}  // namespace TesselCook
