#include "Platform/Render/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <utility>

#include "Platform/Render/Resources.h"

namespace Platform {
namespace {

std::map<std::pair<std::string, int>, std::weak_ptr<Font>>& Cache() {
    static std::map<std::pair<std::string, int>, std::weak_ptr<Font>> cache;
    return cache;
}

// A font file is read once however many sizes of it are open: a CJK face is megabytes.
std::shared_ptr<std::vector<std::uint8_t>> FileBytes(const std::string& path) {
    static std::map<std::string, std::weak_ptr<std::vector<std::uint8_t>>> files;
    if (auto bytes = files[path].lock()) {
        return bytes;
    }
    auto bytes = std::make_shared<std::vector<std::uint8_t>>(Resources::ReadFile(path));
    files[path] = bytes;
    return bytes;
}

void EnsureTtf() {
    if (TTF_WasInit() == 0 && TTF_Init() != 0) {
        throw ResourceError(std::string("cannot start the font renderer: ") + TTF_GetError());
    }
}

SDL_Color ToSdl(Color color) {
    auto byte = [](float channel) { return static_cast<Uint8>(Clamp01(channel) * 255.0f + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

}  // namespace

std::shared_ptr<Font> Font::Load(const std::string& path, int pointSize) {
    const auto key = std::make_pair(path, pointSize);
    if (std::shared_ptr<Font> cached = Cache()[key].lock()) {
        return cached;
    }
    if (pointSize <= 0) {
        throw ResourceError("font " + path + ": size must be positive");
    }
    EnsureTtf();
    auto bytes = FileBytes(path);
    SDL_RWops* stream = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    TTF_Font* font = stream != nullptr ? TTF_OpenFontRW(stream, 1, pointSize) : nullptr;
    if (font == nullptr) {
        throw ResourceError("cannot open font " + path + ": " + TTF_GetError());
    }
    std::shared_ptr<Font> made(new Font(std::move(bytes), font, pointSize, path));
    Cache()[key] = made;
    return made;
}

Font::Font(std::shared_ptr<std::vector<std::uint8_t>> bytes, TTF_Font* font, int pointSize,
           std::string path)
    : bytes_(std::move(bytes)), font_(font), pointSize_(pointSize), path_(std::move(path)) {}

Font::~Font() {
    if (TTF_WasInit() != 0) {
        TTF_CloseFont(font_);
    }
}

int Font::LineHeight() const {
    return TTF_FontLineSkip(font_);
}

int Font::Ascent() const {
    return TTF_FontAscent(font_);
}

bool Font::HasGlyph(char32_t codepoint) const {
    return TTF_GlyphIsProvided32(font_, static_cast<Uint32>(codepoint)) != 0;
}

void Font::SetBold(bool bold) const {
    const int style = bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL;
    if (TTF_GetFontStyle(font_) != style) {
        TTF_SetFontStyle(font_, style);
    }
}

int Font::MeasureWidth(std::string_view utf8, bool bold) const {
    if (utf8.empty()) {
        return 0;
    }
    SetBold(bold);
    const std::string text(utf8);
    int width = 0;
    int height = 0;
    if (TTF_SizeUTF8(font_, text.c_str(), &width, &height) != 0) {
        return 0;
    }
    return width;
}

std::shared_ptr<Texture> Font::RenderRun(std::string_view utf8, Color color, bool bold) const {
    if (utf8.empty()) {
        return nullptr;
    }
    SetBold(bold);
    const std::string text(utf8);
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font_, text.c_str(), ToSdl(color));
    if (surface == nullptr) {
        throw ResourceError("cannot draw text with " + path_ + ": " + TTF_GetError());
    }
    return Texture::FromSurface(surface, "text");
}

}  // namespace Platform
