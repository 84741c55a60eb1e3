/*
 * Shared shading helpers that turn design units into pixels through the frame and build on the
 * basic fills and paints.
 */
#include "Painting.h"

#include <algorithm>

namespace TesselCook {

void DropShadow(Image& picture, const DesignFrame& f, const Shape& shape, float drop,
                float softness, float alpha) {
    picture.Fill(Moved(shape, f.At(0, drop)), Solid(Hex(0x000000, alpha)), f.Size(softness));
}

Paint Vertical(const DesignFrame& f, float top, Colour topColour, float bottom,
               Colour bottomColour) {
    return Linear(f.At(0, top), topColour, f.At(0, bottom), bottomColour);
}

Colour Lighter(Colour colour, float amount) {
    // White takes on the colour's own alpha, so a half transparent colour gets lighter without
    // becoming more opaque.
    return Mix(colour, WithAlpha(Hex(0xFFFFFF), colour.a), amount);
}

Colour Darker(Colour colour, float amount) {
    return Mix(colour, WithAlpha(Hex(0x000000), colour.a), amount);
}

void WhiteGlyph(Image& picture, const DesignFrame& f, const Shape& glyph) {
    // Goes first, so the glyph covers all but the shadow's edge.
    DropShadow(picture, f, Grown(glyph, f.Size(1)), 3.0f, 5.0f, 0.35f);
    picture.Fill(glyph, Vertical(f, 20, Hex(0xFFFFFF), 108, Hex(0xEEF4F8)));
}

}  // namespace TesselCook
