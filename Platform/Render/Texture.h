#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "Platform/Base/Math.h"
#include "Platform/Render/Renderer.h"

struct SDL_Surface;
struct SDL_Texture;

namespace Platform {

// A picture in memory. The pixels stay on the CPU side (for reading back and for the grey copy);
// the GPU copy is made the first time a renderer draws it, and again for a new renderer.
class Texture {
public:
    // Decodes PNG (or any format SDL_image reads). Throws std::runtime_error naming `name` when
    // the bytes are not a picture.
    static std::shared_ptr<Texture> FromImageBytes(std::span<const std::uint8_t> bytes,
                                                   const std::string& name);
    // Rows of RGBA bytes, top row first; width * height * 4 bytes.
    static std::shared_ptr<Texture> FromPixels(int width, int height,
                                               std::span<const std::uint8_t> rgba,
                                               const std::string& name);
    // Takes ownership of an SDL surface (text rendered by SDL_ttf, for example).
    static std::shared_ptr<Texture> FromSurface(SDL_Surface* surface, const std::string& name);

    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    const std::string& name() const { return name_; }
    // The colour of one pixel; x from the left, y from the top row.
    Color GetPixel(int x, int y) const;

    // The GPU copy for `renderer` in the given colour mode, made on first use.
    SDL_Texture* Upload(Renderer& renderer, ColorMode mode) const;

private:
    Texture(SDL_Surface* surface, std::string name);

    struct Uploaded {
        SDL_Texture* texture = nullptr;
        std::uint64_t generation = 0;
    };

    SDL_Surface* surface_ = nullptr;  // RGBA32
    int width_ = 0;
    int height_ = 0;
    std::string name_;
    mutable SDL_Surface* grey_ = nullptr;
    mutable Uploaded normal_;
    mutable Uploaded greyUploaded_;
};

}  // namespace Platform
