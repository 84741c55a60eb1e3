/*
 * Loads fonts and measures and draws runs of text through SDL_ttf. Load consults two tables of
 * weak pointers: finished fonts by path and size, and open faces by path alone, so that sizes of
 * one file share a face. The shared face carries whatever size and style its last user set, so the
 * methods that depend on either must take the face from Sized, which puts both right first.
 */
#include "Platform/Render/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <utility>

#include "Platform/Render/Resources.h"

namespace Platform {
namespace {

// Weak pointers, so the table keeps no font alive: a font goes with its last user, and the next
// Load for that key makes a new one in the same entry.
std::map<std::pair<std::string, int>, std::weak_ptr<Font>>& Cache() {
    static std::map<std::pair<std::string, int>, std::weak_ptr<Font>> cache;
    return cache;
}

void EnsureTtf() {
    if (TTF_WasInit() == 0 && TTF_Init() != 0) {
        throw ResourceError(std::string("cannot start the font renderer: ") + TTF_GetError());
    }
}

// Clamped first, since converting a float outside the byte's range is undefined; the added half
// rounds to nearest, so 0.5 gives 127.5 + 0.5 = 128.
SDL_Color ToSdl(Color color) {
    auto byte = [](float channel) { return static_cast<Uint8>(Clamp01(channel) * 255.0f + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

}  // namespace

struct Font::Face {
    TTF_Font* font = nullptr;
    int pointSize = 0;  // the size it is set to now
    Face(TTF_Font* opened, int size) : font(opened), pointSize(size) {}
    ~Face() {
        // Once SDL_ttf has been shut down its font library is gone, and closing a font would touch
        // it.
        if (TTF_WasInit() != 0) {
            TTF_CloseFont(font);
        }
    }
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;
};

std::shared_ptr<Font> Font::Load(const std::string& path, int pointSize) {
    const auto key = std::make_pair(path, pointSize);
    if (std::shared_ptr<Font> cached = Cache()[key].lock()) {
        return cached;
    }
    if (pointSize <= 0) {
        throw ResourceError("font " + path + ": size must be positive");
    }
    EnsureTtf();
    static std::map<std::string, std::weak_ptr<Face>> faces;
    std::shared_ptr<Face> face = faces[path].lock();
    if (!face) {
        // Read from the packaged file as glyphs are needed: a CJK face is megabytes.
        TTF_Font* font = TTF_OpenFontRW(Resources::OpenStream(path), 1, pointSize);
        // The 1 in the call gave the stream to SDL_ttf, which closes it on failure too, so nothing
        // is left to release here.
        if (font == nullptr) {
            throw ResourceError("cannot open font " + path + ": " + TTF_GetError());
        }
        face = std::make_shared<Face>(font, pointSize);
        faces[path] = face;
    }
    std::shared_ptr<Font> made(new Font(std::move(face), pointSize, path));
    Cache()[key] = made;
    return made;
}

Font::Font(std::shared_ptr<Face> face, int pointSize, std::string path)
    : face_(std::move(face)), pointSize_(pointSize), path_(std::move(path)) {}

Font::~Font() = default;

TTF_Font* Font::Sized(bool bold) const {
    // The new size is noted only when setting it worked, so a failure is tried again at the next
    // use.
    if (face_->pointSize != pointSize_ && TTF_SetFontSize(face_->font, pointSize_) == 0) {
        face_->pointSize = pointSize_;
    }
    const int style = bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL;
    if (TTF_GetFontStyle(face_->font) != style) {
        TTF_SetFontStyle(face_->font, style);
    }
    return face_->font;
}

int Font::LineHeight() const {
    return TTF_FontLineSkip(Sized());
}

int Font::Ascent() const {
    return TTF_FontAscent(Sized());
}

// Which glyphs exist does not depend on size or weight, so the face is asked as it stands.
bool Font::HasGlyph(char32_t codepoint) const {
    return TTF_GlyphIsProvided32(face_->font, static_cast<Uint32>(codepoint)) != 0;
}

int Font::MeasureWidth(std::string_view utf8, bool bold) const {
    if (utf8.empty()) {
        return 0;
    }
    // SDL_ttf reads up to a zero byte, which a string_view need not have.
    const std::string text(utf8);
    int width = 0;
    int height = 0;
    if (TTF_SizeUTF8(Sized(bold), text.c_str(), &width, &height) != 0) {
        return 0;
    }
    return width;
}

std::shared_ptr<Texture> Font::RenderRun(std::string_view utf8, Color color, bool bold) const {
    if (utf8.empty()) {
        return nullptr;
    }
    const std::string text(utf8);
    SDL_Surface* surface = TTF_RenderUTF8_Blended(Sized(bold), text.c_str(), ToSdl(color));
    if (surface == nullptr) {
        throw ResourceError("cannot draw text with " + path_ + ": " + TTF_GetError());
    }
    return Texture::FromSurface(surface, "text");
}

}  // namespace Platform
