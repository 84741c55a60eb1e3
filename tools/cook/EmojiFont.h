#pragma once

#include <string>

#include "Image.h"

typedef struct _TTF_Font TTF_Font;

namespace TesselCook {

// The colour emoji face, drawn at its one bitmap size (109 pixels, in cells of 136 x 128).
class EmojiFont {
public:
    // Throws std::runtime_error when the face cannot be opened.
    explicit EmojiFont(const std::string& path);
    ~EmojiFont();
    EmojiFont(const EmojiFont&) = delete;
    EmojiFont& operator=(const EmojiFont&) = delete;

    // The glyph in its own colours, trimmed to its visible pixels. Throws std::runtime_error
    // when the face has no glyph for the code point.
    Image Glyph(char32_t codePoint) const;

private:
    TTF_Font* font_ = nullptr;
};

}  // namespace TesselCook
