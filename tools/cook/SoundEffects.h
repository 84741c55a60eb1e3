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
Samples WinSound();      // a rising chime: the board is cleared
Samples LoseSound();     // three sinking notes: the time ran out
Samples ClickSound();    // a soft tick: any button is pressed

// "Audio/tesselChoose", "tesselCancelBlock", "tesselUsingbomb", "tesselWarning",
// "tesselRefresh", "tesselDeleteicon", "tesselSelectbomb", "error", "tesselWin", "tesselLose"
// and "tesselClick".
void CookSoundEffects(CookOutput& output);

}  // namespace TesselCook
