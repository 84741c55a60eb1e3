/*
 * Turns a floating-point Image into 8-bit RGBA in an SDL surface and writes that surface as a PNG.
 * For each pixel SavePng takes a small shift from DitherOffset if dithering is on, and ToByte
 * scales, rounds and clamps the channels.
 */
#include "PngFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

namespace TesselCook {

namespace {

// A 4 x 4 ordered pattern of offsets within one step of 8 bits, the same on every run.
float DitherOffset(int x, int y) {
    static constexpr int pattern[4][4] = {
        {0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    // Centres the pattern on zero: entry 0 gives about -0.47 and entry 15 about +0.47, so the
    // average brightness stays the same.
    return (pattern[y & 3][x & 3] + 0.5f) / 16.0f - 0.5f;
}

Uint8 ToByte(float value, float offset) {
    // Without the clamp, a channel outside 0 to 1 would wrap round in the byte.
    return static_cast<Uint8>(std::clamp(std::lround(value * 255.0f + offset), 0L, 255L));
}

}  // namespace

void SavePng(const Image& image, const std::filesystem::path& path, bool dither) {
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, image.Width(), image.Height(), 32,
                                       SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface) {
        throw std::runtime_error("cannot make a picture for " + path.string() + ": " +
                                 SDL_GetError());
    }
    for (int y = 0; y < image.Height(); ++y) {
        // Rows lie `pitch` bytes apart, which may be more than four times the width.
        auto* row = static_cast<Uint8*>(surface->pixels) + std::ptrdiff_t(y) * surface->pitch;
        for (int x = 0; x < image.Width(); ++x) {
            const Colour c = image.At(x, y);
            const float offset = dither ? DitherOffset(x, y) : 0.0f;
            row[x * 4 + 0] = ToByte(c.r, offset);
            row[x * 4 + 1] = ToByte(c.g, offset);
            row[x * 4 + 2] = ToByte(c.b, offset);
            // Alpha gets no offset, so an area of even transparency keeps a single value.
            row[x * 4 + 3] = ToByte(c.a, 0.0f);
        }
    }
    if (IMG_SavePNG(surface.get(), path.string().c_str()) != 0) {
        throw std::runtime_error("cannot write " + path.string() + ": " + IMG_GetError());
    }
}

}  // namespace TesselCook
