#pragma once

#include "Colour.h"
#include "Image.h"

namespace TesselCook {

// Turns an animal's fur to a new colour while its eyes, nose, outlines and inner ears keep
// theirs. The fur is either the pixels of one hue range (an orange cat) or the pale greys (a
// white rabbit). Its average colour is moved to `target`; shades within the fur keep their
// order, so stripes and shading survive, only lighter or darker.
struct FurRecolour {
    enum class Fur { OfHue, Pale };

    Fur fur = Fur::OfHue;
    // For Fur::OfHue: the hue range of the fur in degrees, hueFrom < hueTo (not across red).
    float hueFrom = 0.0f;
    float hueTo = 0.0f;
    Hsl target;
    // For Fur::OfHue: paler pixels than this are not fur (a cream muzzle on orange fur).
    float lightTo = 1.0f;

    void Apply(Image& picture) const;
    // How much of a pixel of this colour counts as fur, 0 to 1.
    float FurWeight(Colour colour) const;
};

}  // namespace TesselCook
