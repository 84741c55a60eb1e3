#pragma once

#include <cstdint>
#include <span>
#include <string>

struct SDL_Surface;

namespace Platform {

// PNG pictures read and written with libpng alone: the game's pictures are all PNG, and a
// library for every picture format would bring the decoders of TIFF, JPEG and WebP into the
// memory of every run.
class PngCodec {
public:
    // The picture as RGBA32 pixels, or null with the reason in `problem`.
    static SDL_Surface* Decode(std::span<const std::uint8_t> bytes, std::string& problem);
    // Writes RGBA32 pixels to a PNG file; false with the reason in `problem`.
    static bool Save(const SDL_Surface& surface, const std::string& path, std::string& problem);
};

}  // namespace Platform
