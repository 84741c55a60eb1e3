/*
 * Shifts a block of pixels in place, clipping it first so that both source and destination lie
 * inside the surface, then copying row by row.
 */
#include "Platform/Render/SurfacePixels.h"

#include <SDL.h>

#include <cstring>

namespace Platform {

bool MoveSurfacePixels(SDL_Surface& surface, PixelRect region, int dx, int dy) {
    const PixelRect inside = region.Intersect({0, 0, surface.w, surface.h});
    // Taking (dx, dy) off any pixel of this overlap lands inside again: with x 0, width 10 and dx
    // 3, columns 3 to 9 are read from 0 to 6.
    const PixelRect to =
        inside.Intersect({inside.x + dx, inside.y + dy, inside.width, inside.height});
    if (to.Empty()) {
        return true;
    }
    if (SDL_MUSTLOCK(&surface) && SDL_LockSurface(&surface) != 0) {
        return false;
    }
    auto* pixels = static_cast<unsigned char*>(surface.pixels);
    const int bytes = surface.format->BytesPerPixel;
    const auto row = [&](int x, int y) {
        return pixels + static_cast<std::ptrdiff_t>(y) * surface.pitch +
               static_cast<std::ptrdiff_t>(x) * bytes;
    };
    const std::size_t length = static_cast<std::size_t>(to.width) * bytes;
    // Rows go from the far end of the move backwards, so none is overwritten before it is read.
    for (int i = 0; i < to.height; ++i) {
        const int y = dy > 0 ? to.y + to.height - 1 - i : to.y + i;
        // When dy is 0 a row can overlap its own source, which memmove allows and memcpy does not.
        std::memmove(row(to.x, y), row(to.x - dx, y - dy), length);
    }
    if (SDL_MUSTLOCK(&surface)) {
        SDL_UnlockSurface(&surface);
    }
    return true;
}

}  // namespace Platform
