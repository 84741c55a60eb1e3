#pragma once

#include "CookOutput.h"
#include "DesignFrame.h"
#include "Image.h"

namespace TesselCook {

// A coloured symbol with a dark outline and a gloss, in the style of the tool icons.
void ColouredGlyph(Image& picture, const DesignFrame& f, const Shape& glyph, Colour light,
                   Colour dark);

// The three tool icons "Images/UI/Game/Tools/Refresh", "AutoConnect" and "Bomb", the round base
// they sit on ("ToolButton"), the badge behind the count ("CountBadge") and the badge shown when
// a tool is used up and can be earned ("AddBadge"), and the light round the bomb's button while
// the bomb is armed ("ArmedGlow").
void CookTools(CookOutput& output);

}  // namespace TesselCook
