#pragma once

#include <vector>

#include "Platform/Base/Math.h"
#include "Platform/Render/Renderer.h"

namespace Platform {

// Where a full-circle fill starts, as seen on the screen.
enum class FillOrigin360 { Bottom = 0, Right = 1, Top = 2, Left = 3 };

struct FillGeometry {
    std::vector<Vertex> vertices;
    std::vector<int> indices;  // three per triangle
};

// The part of a picture that a clock hand sweeps from `origin` through `amount` of a full turn
// (0..1) around the rectangle's centre. Angles are measured on the rectangle squashed to a
// square, so an eighth of a turn from the top always reaches a corner whatever the aspect.
class RadialFill {
public:
    // The amount as shown on a rim of `rimPixels` output pixels: in whole pixels of the rim, so
    // a fill that creeps (a timer) changes the picture only when a pixel of it changes. An
    // amount above nothing keeps at least one pixel; a full one stays full.
    static float VisibleAmount(float amount, float rimPixels);
    static FillGeometry Build(Rect rect, Rect uv, Color color, float amount, FillOrigin360 origin,
                              bool clockwise);
};

}  // namespace Platform
