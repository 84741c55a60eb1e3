#pragma once

#include "CookOutput.h"
#include "EmojiFont.h"

namespace TesselCook {

// The level buttons of the level map: the borders "Images/Buttons/Circle/MirelCircle" (open) and
// "MirelBorder" (locked), the coloured discs "MirelCircleButton-<colour>" and "-Transparent"
// beneath them (all 160 pixels, centred alike so they stack), the animal heads of locked levels
// "Images/Icons/Icons/AnimalsHead/<name>" and the padlock "Images/UI/LevelMap/Lock".
void CookLevelMap(const EmojiFont& font, CookOutput& output);

}  // namespace TesselCook
