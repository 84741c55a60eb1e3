#pragma once

#include "Platform/Render/Damage.h"

struct SDL_Surface;

namespace Platform {

// Moves the pixels of a surface that lie in `region` by (dx, dy) whole pixels, x right and y
// down; what would land outside the region is dropped, and what is uncovered keeps its old
// pixels. False when the surface's pixels cannot be reached.
bool MoveSurfacePixels(SDL_Surface& surface, PixelRect region, int dx, int dy);

}  // namespace Platform
