#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "Platform/Base/Math.h"
#include "Platform/Render/Renderer.h"

struct SDL_Surface;
struct SDL_Texture;

namespace Platform {

// A picture. A GPU copy is made the first time a renderer draws it, and again for a new renderer;
// a picture drawn at half its size or less is uploaded halved (once, twice...), so it is sampled
// down smoothly and the GPU keeps no more pixels than are shown. Offscreen the pixels also stay
// on the CPU side. A PNG is decoded when it is first needed, and once it is on a window's GPU only
// its file's bytes are kept; if it is ever needed again (at another size, in grey, for a
// screenshot) it is decoded once more and keeps its pixels from then on.
class Texture {
public:
    // A PNG. Throws ResourceError naming `name` when the bytes are not one; a PNG whose header
    // reads but whose pixels do not draws as nothing, with the reason logged once.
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
    Texture(int width, int height, std::string name);  // decoded when first needed
    // The decoded pixels, decoding the file's bytes again when they were let go; null when
    // that fails.
    SDL_Surface* Pixels() const;

    static constexpr int Levels = 6;
    struct Uploaded {
        SDL_Texture* texture = nullptr;
        std::uint64_t generation = 0;
    };

    mutable SDL_Surface* surface_ = nullptr;     // RGBA32; null once let go
    mutable std::vector<std::uint8_t> encoded_;  // the file, for a picture decoded from one
    mutable bool decoded_ = false;               // decoded at least once
    mutable bool keepPixels_ = false;            // decoded a second time: keeps its pixels
    int width_ = 0;
    int height_ = 0;
    std::string name_;
    mutable SDL_Surface* grey_ = nullptr;
    mutable Uploaded uploaded_[2][Levels];  // by colour mode, then level
};

}  // namespace Platform
