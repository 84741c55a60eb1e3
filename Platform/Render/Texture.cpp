/*
 * Holds pictures and makes their GPU copies on demand. A PNG starts as its size and its file's
 * bytes; Pixels decodes them when GetPixel or Upload first asks. Upload keeps one GPU copy for
 * each colour mode and level, greying and halving the decoded pixels as needed, and may then free
 * those pixels if the bytes can bring them back. The lazy state is mutable, so even the const
 * methods change it.
 */
#include "Platform/Render/Texture.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <utility>

#include "Platform/Base/Log.h"
#include "Platform/Render/PngCodec.h"
#include "Platform/Render/Resources.h"

namespace Platform {
namespace {

// Takes the surface over: it comes back as it is, or is freed and replaced by a converted copy,
// which is null when the conversion fails.
SDL_Surface* ToRgba(SDL_Surface* surface) {
    if (surface->format->format == SDL_PIXELFORMAT_RGBA32) {
        return surface;
    }
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    return converted;
}

// Luma weights of the grey material; alpha is kept so shapes stay cut out.
SDL_Surface* MakeGrey(SDL_Surface* source) {
    SDL_Surface* grey =
        SDL_CreateRGBSurfaceWithFormat(0, source->w, source->h, 32, SDL_PIXELFORMAT_RGBA32);
    if (grey == nullptr) {
        return nullptr;
    }
    for (int y = 0; y < source->h; ++y) {
        // Rows are found through the pitch, since a surface may pad them beyond width * 4 bytes.
        const auto* in = static_cast<const std::uint8_t*>(source->pixels) + y * source->pitch;
        auto* out = static_cast<std::uint8_t*>(grey->pixels) + y * grey->pitch;
        for (int x = 0; x < source->w; ++x) {
            // The weights add up to 1, so the result stays within a byte: pure red (255, 0, 0)
            // gives 76.2, stored as 76, and white stays 255.
            const float luma = 0.299f * in[0] + 0.587f * in[1] + 0.114f * in[2];
            const auto value = static_cast<std::uint8_t>(std::lround(luma));
            out[0] = out[1] = out[2] = value;
            out[3] = in[3];
            in += 4;
            out += 4;
        }
    }
    return grey;
}

// Half the size, each pixel the mean of four; colours weighted by their alpha, so the clear
// pixels around a shape do not darken its edge.
SDL_Surface* Halve(const SDL_Surface* source) {
    // An odd size rounds down, 5 to 2, and a side of 1 stays 1.
    const int width = std::max(1, source->w / 2);
    const int height = std::max(1, source->h / 2);
    SDL_Surface* half =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (half == nullptr) {
        return nullptr;
    }
    for (int y = 0; y < height; ++y) {
        auto* out = static_cast<std::uint8_t*>(half->pixels) + y * half->pitch;
        for (int x = 0; x < width; ++x, out += 4) {
            int sum[4] = {0, 0, 0, 0};
            for (int dy = 0; dy < 2; ++dy) {
                const int sy = std::min(source->h - 1, y * 2 + dy);
                for (int dx = 0; dx < 2; ++dx) {
                    // The clamp matters for a source one pixel wide: x * 2 + 1 would be column 1,
                    // past its end, so column 0 is counted twice.
                    const int sx = std::min(source->w - 1, x * 2 + dx);
                    const auto* in = static_cast<const std::uint8_t*>(source->pixels) +
                                     sy * source->pitch + sx * 4;
                    sum[0] += in[0] * in[3];
                    sum[1] += in[1] * in[3];
                    sum[2] += in[2] * in[3];
                    sum[3] += in[3];
                }
            }
            for (int c = 0; c < 3; ++c) {
                // Half the divisor is added to round to nearest. Two opaque red pixels and two
                // clear ones give (130050 + 255) / 510 = 255, still full red, while the alpha
                // below becomes (510 + 2) / 4 = 128. Four clear pixels have no weight to divide by
                // and give black.
                out[c] = static_cast<std::uint8_t>(sum[3] > 0 ? (sum[c] + sum[3] / 2) / sum[3] : 0);
            }
            out[3] = static_cast<std::uint8_t>((sum[3] + 2) / 4);
        }
    }
    return half;
}

// The generation tells whether the renderer that made the texture still exists. The pointer is
// cleared in both cases, so a second release does nothing.
void Release(SDL_Texture*& texture, std::uint64_t generation) {
    // A texture of a renderer that is gone was freed with it.
    if (texture != nullptr && Renderer::IsLive(generation)) {
        SDL_DestroyTexture(texture);
    }
    texture = nullptr;
}

}  // namespace

namespace {

// Width and height from a PNG's header.
std::optional<std::pair<int, int>> PngSize(std::span<const std::uint8_t> bytes) {
    static constexpr std::uint8_t Signature[8] = {137, 80, 78, 71, 13, 10, 26, 10};
    // 33 bytes are the signature (8) and the whole IHDR chunk: length 4, type 4, data 13, checksum
    // 4. The bounds check comes first, so the fixed offsets read below stay inside the data.
    if (bytes.size() < 33 || !std::equal(Signature, Signature + 8, bytes.begin()) ||
        std::memcmp(bytes.data() + 12, "IHDR", 4) != 0) {
        return std::nullopt;
    }
    auto bigEndian = [&](std::size_t at) {
        return static_cast<std::uint32_t>(bytes[at]) << 24 |
               static_cast<std::uint32_t>(bytes[at + 1]) << 16 |
               static_cast<std::uint32_t>(bytes[at + 2]) << 8 | bytes[at + 3];
    };
    // PNG stores its numbers with the high byte first; the width is at byte 16 and the height
    // follows at 20.
    const std::uint32_t width = bigEndian(16);
    const std::uint32_t height = bigEndian(20);
    constexpr std::uint32_t Largest = 1u << 14;
    // Checked while unsigned, so a huge value cannot turn negative as an int. Above 16384 a side
    // counts as unreadable, and the caller then decodes the picture at once.
    if (width == 0 || height == 0 || width > Largest || height > Largest) {
        return std::nullopt;
    }
    return std::pair{static_cast<int>(width), static_cast<int>(height)};
}

}  // namespace

// When the header gives a size, the texture starts without pixels. Otherwise the decoder has the
// last word: it either delivers the pixels now or its problem goes into the exception.
std::shared_ptr<Texture> Texture::FromImageBytes(std::span<const std::uint8_t> bytes,
                                                 const std::string& name) {
    std::shared_ptr<Texture> texture;
    if (const std::optional<std::pair<int, int>> size = PngSize(bytes)) {
        // Decoded when it is first drawn: a picture never shown (a far part of the map) costs
        // only its file.
        texture.reset(new Texture(size->first, size->second, name));
    } else {
        std::string problem;
        SDL_Surface* surface = PngCodec::Decode(bytes, problem);
        if (surface == nullptr) {
            throw ResourceError("cannot decode picture " + name + ": " + problem);
        }
        texture.reset(new Texture(surface, name));
        texture->decoded_ = true;
    }
    // Copied, because the span's memory is the caller's and a later decode may need the bytes long
    // after this call.
    texture->encoded_.assign(bytes.begin(), bytes.end());
    return texture;
}

// The texture keeps ownership of the surface, and a later Upload may free it, so the pointer is
// for immediate use and not to be stored.
SDL_Surface* Texture::Pixels() const {
    if (surface_ == nullptr && !encoded_.empty()) {
        std::string problem;
        surface_ = PngCodec::Decode(encoded_, problem);
        if (surface_ == nullptr) {
            Log::Error("cannot decode picture " + name_ + ": " + problem);
            encoded_.clear();  // said once; the picture draws as nothing
            return nullptr;
        }
        // Asked for again: a picture drawn at changing sizes (a popup growing) or in grey. It
        // keeps its pixels from now on rather than be decoded frame after frame.
        keepPixels_ = decoded_;
        decoded_ = true;
    }
    return surface_;
}

std::shared_ptr<Texture> Texture::FromPixels(int width, int height,
                                             std::span<const std::uint8_t> rgba,
                                             const std::string& name) {
    // The sides are checked before the product, as a negative one would convert to a huge size; 2
    // by 3 pixels need exactly 24 bytes.
    if (width <= 0 || height <= 0 ||
        rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        throw std::invalid_argument("picture " + name + ": pixel count does not match its size");
    }
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        throw std::runtime_error("cannot create picture " + name + ": " + SDL_GetError());
    }
    for (int y = 0; y < height; ++y) {
        // Copied row by row: the input is packed tightly, the surface's rows may not be.
        std::memcpy(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch,
                    rgba.data() + static_cast<std::size_t>(y) * width * 4,
                    static_cast<std::size_t>(width) * 4);
    }
    return std::shared_ptr<Texture>(new Texture(surface, name));
}

std::shared_ptr<Texture> Texture::FromSurface(SDL_Surface* surface, const std::string& name) {
    if (surface == nullptr) {
        throw std::invalid_argument("picture " + name + " has no pixels");
    }
    // The original surface is gone or taken over after this, even if the conversion fails, so the
    // caller must not free it.
    surface = ToRgba(surface);
    if (surface == nullptr) {
        throw std::runtime_error("cannot convert picture " + name + ": " + SDL_GetError());
    }
    return std::shared_ptr<Texture>(new Texture(surface, name));
}

// The surface must not be null, as its size is read here.
Texture::Texture(SDL_Surface* surface, std::string name)
    : surface_(surface), width_(surface->w), height_(surface->h), name_(std::move(name)) {}

// Leaves the pixels null; Pixels can supply them only once the factory has filled encoded_.
Texture::Texture(int width, int height, std::string name)
    : width_(width), height_(height), name_(std::move(name)) {}

Texture::~Texture() {
    for (auto& mode : uploaded_) {
        for (Uploaded& level : mode) {
            Release(level.texture, level.generation);
        }
    }
    if (grey_ != nullptr) {
        SDL_FreeSurface(grey_);
    }
    if (surface_ != nullptr) {
        SDL_FreeSurface(surface_);
    }
}

Color Texture::GetPixel(int x, int y) const {
    // Outside the picture the answer is clear black, without decoding anything.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return {0.0f, 0.0f, 0.0f, 0.0f};
    }
    const SDL_Surface* pixels = Pixels();
    if (pixels == nullptr) {
        return {0.0f, 0.0f, 0.0f, 0.0f};
    }
    const auto* p = static_cast<const std::uint8_t*>(pixels->pixels) + y * pixels->pitch + x * 4;
    return Color::FromBytes(p[0], p[1], p[2], p[3]);
}

int Texture::LevelFor(float minification) const {
    int level = 0;
    // At a minification of 5, reach 2 and 4 are passed and 8 is not, giving level 2. The shift
    // stops the halving before the shorter side reaches 0: a side of 3 allows one level, as 3 >> 1
    // is 1 but 3 >> 2 is 0.
    for (float reach = 2.0f; level + 1 < Levels && minification >= reach &&
                             std::min(width_, height_) >> (level + 1) > 0;
         reach *= 2.0f) {
        ++level;
    }
    return level;
}

// Returns null when the picture cannot be decoded, scaled or uploaded. The texture object keeps
// ownership of the result, which is valid only for the renderer it was made with.
SDL_Texture* Texture::Upload(Renderer& renderer, ColorMode mode, int level) const {
    level = std::clamp(level, 0, Levels - 1);
    Uploaded& uploaded = uploaded_[mode == ColorMode::Grey ? 1 : 0][level];
    if (uploaded.texture != nullptr && uploaded.generation == renderer.Generation()) {
        return uploaded.texture;
    }
    // The slot is empty or holds the copy of another renderer. Once emptied it stays so if a step
    // below fails, and the next call tries again.
    Release(uploaded.texture, uploaded.generation);
    SDL_Surface* source = Pixels();
    if (mode == ColorMode::Grey && source != nullptr) {
        if (grey_ == nullptr) {
            grey_ = MakeGrey(source);
        }
        source = grey_;
    }
    if (source == nullptr) {
        return nullptr;
    }
    // The halved copies live on the GPU side only; the CPU keeps the picture as decoded.
    SDL_Surface* scaled = source;
    // Each round halves the result of the last, so only the newest copy is kept; level 2 turns 256
    // by 256 into 128, then 64. The source itself belongs to the texture and must not be freed
    // here.
    for (int i = 0; i < level && scaled != nullptr; ++i) {
        SDL_Surface* half = Halve(scaled);
        if (scaled != source) {
            SDL_FreeSurface(scaled);
        }
        scaled = half;
    }
    if (scaled == nullptr) {
        return nullptr;
    }
    // SDL copies the pixels into the texture, so a scaled surface can be freed right after.
    uploaded.texture = SDL_CreateTextureFromSurface(renderer.Backend(), scaled);
    uploaded.generation = renderer.Generation();
    if (scaled != source) {
        SDL_FreeSurface(scaled);
    }
    if (uploaded.texture != nullptr) {
        SDL_SetTextureScaleMode(uploaded.texture, SDL_ScaleModeLinear);
        // A picture made from raw pixels or a surface has no file bytes and so keeps its surface,
        // the only source for another level or renderer.
        if (renderer.DrawsToWindow() && !encoded_.empty() && !keepPixels_) {
            // The window's GPU holds what is shown; the file's bytes can make the rest again.
            SDL_FreeSurface(surface_);
            surface_ = nullptr;
            if (grey_ != nullptr) {
                SDL_FreeSurface(grey_);
                grey_ = nullptr;
            }
        }
    }
    return uploaded.texture;
}

}  // namespace Platform
