#pragma once

#include "Image.h"

namespace TesselCook {

// Places a trimmed glyph in the middle of a transparent square of `size` pixels. Glyphs are
// scaled to look alike in size: a face and a whole animal on thin legs cover about the same
// area, and none comes closer to the edge than `margin` pixels.
Image Portrait(const Image& glyph, int size, int margin);

}  // namespace TesselCook
