#include "Platform/UI/NineSlice.h"

#include <array>
#include <cmath>

namespace Platform {
namespace {

// The sizes of one axis's three bands, low border, middle and high border.
using Bands = std::array<float, 3>;

float NonNegative(float value) {
    return std::isfinite(value) && value > 0.0f ? value : 0.0f;
}

// Two borders within `room`: when together they need more, both give up the same share and the
// middle band vanishes.
Bands Fit(float low, float high, float room) {
    low = NonNegative(low);
    high = NonNegative(high);
    room = NonNegative(room);
    const float both = low + high;
    if (both > room) {
        const float share = room / both;
        return {low * share, 0.0f, high * share};
    }
    return {low, room - both, high};
}

// Bands of a picture's pixels as parts of `extent` (its uv width or height).
Bands ToUv(const Bands& pixels, float spriteExtent, float extent) {
    if (!(spriteExtent > 0.0f)) {
        return {0.0f, extent, 0.0f};
    }
    const float low = extent * pixels[0] / spriteExtent;
    const float high = extent * pixels[2] / spriteExtent;
    return {low, NonNegative(extent - low - high), high};
}

std::array<float, 3> Starts(float origin, const Bands& bands) {
    return {origin, origin + bands[0], origin + bands[0] + bands[1]};
}

}  // namespace

std::vector<SliceQuad> NineSlice::Build(Rect rect, Rect uv, Vector2 spriteSize, SliceBorder border,
                                        float unitsPerPixel, bool fillCenter) {
    // A border wider than the picture itself is read the same way as one wider than the rect.
    const Bands pixelColumns = Fit(border.left, border.right, spriteSize.x);
    const Bands pixelRows = Fit(border.bottom, border.top, spriteSize.y);
    const Bands uvColumns = ToUv(pixelColumns, spriteSize.x, uv.width);
    const Bands uvRows = ToUv(pixelRows, spriteSize.y, uv.height);
    const float scale = NonNegative(unitsPerPixel);
    const Bands columns = Fit(pixelColumns[0] * scale, pixelColumns[2] * scale, rect.width);
    const Bands rows = Fit(pixelRows[0] * scale, pixelRows[2] * scale, rect.height);

    const auto xs = Starts(rect.x, columns);
    const auto ys = Starts(rect.y, rows);
    const auto us = Starts(uv.x, uvColumns);
    const auto vs = Starts(uv.y, uvRows);
    std::vector<SliceQuad> quads;
    quads.reserve(9);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (!fillCenter && row == 1 && column == 1) {
                continue;
            }
            if (!(columns[column] > 0.0f) || !(rows[row] > 0.0f)) {
                continue;
            }
            quads.push_back({{xs[column], ys[row], columns[column], rows[row]},
                             {us[column], vs[row], uvColumns[column], uvRows[row]}});
        }
    }
    return quads;
}

}  // namespace Platform
