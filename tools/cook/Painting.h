#pragma once

#include "DesignFrame.h"
#include "Image.h"

namespace TesselCook {

// Small habits every piece of the interface shares, so the pieces look like one set.

// A soft shadow of `shape` below it, `drop` design units down.
void DropShadow(Image& picture, const DesignFrame& f, const Shape& shape, float drop,
                float softness, float alpha);
// From `top` to `bottom` (design units from the top of the picture).
Paint Vertical(const DesignFrame& f, float top, Colour topColour, float bottom,
               Colour bottomColour);
// A lighter and a darker shade of one colour for gradients and edges.
Colour Lighter(Colour colour, float amount);
Colour Darker(Colour colour, float amount);

// A white glyph with a soft dark shadow: reads on any coloured button.
void WhiteGlyph(Image& picture, const DesignFrame& f, const Shape& glyph);

}  // namespace TesselCook
