/*
 * Converts between PNG data and SDL surfaces with libpng's simplified interface, using 8-bit RGBA
 * on both sides and reporting failures as text.
 */
#include "Platform/Render/PngCodec.h"

#include <SDL.h>
#include <png.h>

namespace Platform {

SDL_Surface* PngCodec::Decode(std::span<const std::uint8_t> bytes, std::string& problem) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) == 0) {
        problem = image.message;  // libpng has let the image go
        return nullptr;
    }
    // Chosen after the header is read: libpng then converts palette, grey or 16-bit pictures to
    // this layout, so one surface format serves them all.
    image.format = PNG_FORMAT_RGBA;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(image.width),
                                       static_cast<int>(image.height), 32, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        problem = SDL_GetError();
        // Reading has begun but not finished, so libpng still holds its state;
        // png_image_finish_read lets it go itself, whether or not it succeeds.
        png_image_free(&image);
        return nullptr;
    }
    if (png_image_finish_read(&image, nullptr, surface->pixels, surface->pitch, nullptr) == 0) {
        problem = image.message;
        SDL_FreeSurface(surface);
        return nullptr;
    }
    // The caller owns the surface and must free it.
    return surface;
}

bool PngCodec::Save(const SDL_Surface& surface, const std::string& path, std::string& problem) {
    // The rows are written as they lie in memory, so another channel order would give wrong
    // colours.
    if (surface.format->format != SDL_PIXELFORMAT_RGBA32) {
        problem = "pixels not in RGBA order";
        return false;
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(surface.w);
    image.height = static_cast<png_uint_32>(surface.h);
    image.format = PNG_FORMAT_RGBA;
    if (png_image_write_to_file(&image, path.c_str(), 0, surface.pixels, surface.pitch, nullptr) ==
        0) {
        problem = image.message;
        return false;
    }
    return true;
}

}  // namespace Platform
