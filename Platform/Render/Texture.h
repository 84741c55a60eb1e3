#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "Platform/Base/Math.h"
#include "Platform/Render/Renderer.h"

struct SDL_Surface;
struct SDL_Texture;

namespace Platform {

// A picture in memory, decoded once. The pixels stay on the CPU side (for reading back and for
// the grey copy); a GPU copy is made the first time a renderer draws it, and again for a new
// renderer. A picture drawn at half its size or less is uploaded halved (once, twice...) as
// well, so it is sampled down smoothly and the GPU keeps no more pixels than are shown.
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

    // How many halvings suit a picture drawn with `minification` texture pixels to an output
    // pixel: 0 up to twice, 1 up to four times, and so on while the picture stays a pixel wide.
    int LevelFor(float minification) const;
    // The GPU copy for `renderer` in the given colour mode, halved `level` times, made on first
    // use.
    SDL_Texture* Upload(Renderer& renderer, ColorMode mode, int level = 0) const;

private:
    Texture(SDL_Surface* surface, std::string name);

    static constexpr int Levels = 6;
    struct Uploaded {
        SDL_Texture* texture = nullptr;
        std::uint64_t generation = 0;
    };

    SDL_Surface* surface_ = nullptr;  // RGBA32
    int width_ = 0;
    int height_ = 0;
    std::string name_;
    mutable SDL_Surface* grey_ = nullptr;
    mutable Uploaded uploaded_[2][Levels];  // by colour mode, then level
};

}  // namespace Platform
