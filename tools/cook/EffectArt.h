#pragma once

#include "CookOutput.h"

namespace TesselCook {

// The burst where a pair vanishes ("Images/Effects/Explosion", 256 pixels, about a tile wide at
// the effect's scale of 0.2), a soft round "Particle" and a four-pointed "Sparkle".
void CookEffects(CookOutput& output);

}  // namespace TesselCook
