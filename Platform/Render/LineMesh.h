#pragma once

#include <span>
#include <vector>

#include "Platform/Base/Math.h"
#include "Platform/Render/Renderer.h"

namespace Platform {

struct LineGeometry {
    std::vector<Vertex> vertices;  // positions in the units of the points; uv unused
    std::vector<int> indices;      // three per triangle
};

// Turns a polyline into triangles of a stroke `width` wide. Each bend gets a round join of
// `cornerVertices` extra vertices on its outer side (0: a bevel), each end a round cap of
// `capVertices` (0: cut square at the end point). The colour runs from `start` to `end` along
// the length. Repeated points are dropped; a line with no length is a dot when it has caps.
class LineMesh {
public:
    static LineGeometry Build(std::span<const Vector2> points, float width, Color start, Color end,
                              int cornerVertices, int capVertices);
};

}  // namespace Platform
