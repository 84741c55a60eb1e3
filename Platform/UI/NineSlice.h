#pragma once

#include <vector>

#include "Platform/Base/Math.h"

namespace Platform {

// How far in from each side of a picture its frame reaches, in the picture's pixels. The frame
// keeps its size; only what lies between is stretched.
struct SliceBorder {
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
    constexpr bool operator==(const SliceBorder&) const = default;
};

// One piece of a sliced picture: where it goes and which part of the texture it shows.
struct SliceQuad {
    Rect rect;
    Rect uv;
    constexpr bool operator==(const SliceQuad&) const = default;
};

// Cuts a picture into up to nine pieces over `rect`: corners at their own size, edges stretched
// along their side, the centre both ways. A corner pixel becomes unitsPerPixel units of rect.
// When rect is too small for two opposite borders, both shrink by the same share so they meet
// without overlapping. Pieces without area are left out, so zero borders give the single quad
// of an unsliced picture.
class NineSlice {
public:
    // spriteSize: the picture's size in pixels; uv: where it lies in its texture.
    static std::vector<SliceQuad> Build(Rect rect, Rect uv, Vector2 spriteSize, SliceBorder border,
                                        float unitsPerPixel, bool fillCenter);
};

}  // namespace Platform
