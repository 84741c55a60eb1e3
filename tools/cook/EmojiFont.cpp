/*
 * Keeps one font face open and turns single code points into images. The constructor starts
 * SDL_ttf and opens the face, the destructor undoes both in reverse order, and between them Glyph
 * renders a code point, converts the surface to a known byte order and copies it into an Image.
 * Failures are reported as std::runtime_error.
 */
#include "EmojiFont.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <memory>
#include <stdexcept>

namespace TesselCook {

namespace {

constexpr int BitmapSize = 109;

std::string Hex(char32_t codePoint) {
    char text[16];
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(codePoint));
    return text;
}

}  // namespace

EmojiFont::EmojiFont(const std::string& path) {
    if (TTF_Init() != 0) {
        throw std::runtime_error(std::string("cannot start the font renderer: ") + TTF_GetError());
    }
    font_ = TTF_OpenFont(path.c_str(), BitmapSize);
    if (font_ == nullptr) {
        // The reason is copied before TTF_Quit can disturb it. TTF_Quit is called by hand because
        // a constructor that throws never reaches its destructor.
        const std::string reason = TTF_GetError();
        TTF_Quit();
        throw std::runtime_error("cannot open the emoji font " + path + ": " + reason);
    }
}

EmojiFont::~EmojiFont() {
    TTF_CloseFont(font_);
    TTF_Quit();
}

Image EmojiFont::Glyph(char32_t codePoint) const {
    if (TTF_GlyphIsProvided32(font_, codePoint) == 0) {
        throw std::runtime_error("the emoji font has no glyph " + Hex(codePoint));
    }
    using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
    Surface drawn(TTF_RenderGlyph32_Blended(font_, codePoint, SDL_Color{255, 255, 255, 255}),
                  SDL_FreeSurface);
    if (!drawn) {
        throw std::runtime_error("cannot draw glyph " + Hex(codePoint) + ": " + TTF_GetError());
    }
    // RGBA32 means the bytes R, G, B, A in memory on any endianness, which the p[0] to p[3] reads
    // below rely on.
    Surface rgba(SDL_ConvertSurfaceFormat(drawn.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba) {
        throw std::runtime_error("cannot read glyph " + Hex(codePoint) + ": " + SDL_GetError());
    }
    Image image(rgba->w, rgba->h);
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are stepped by pitch, as SDL may pad them beyond w * 4 bytes.
        const auto* row = static_cast<const Uint8*>(rgba->pixels) + std::ptrdiff_t(y) * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            const Uint8* p = row + x * 4;
            image.Set(x, y, {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f});
        }
    }
    return image.Trimmed();
}

}  // namespace TesselCook
