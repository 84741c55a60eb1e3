#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Base/Math.h"
#include "Platform/Render/Texture.h"

typedef struct _TTF_Font TTF_Font;

namespace Platform {

// A TrueType face at one size, read from the packaged data ("Fonts/wqy-microhei.ttc"). Text is
// rendered a run at a time into a texture; a rich-text label lays the runs out itself. Every size
// of a file shares one open face, set to its size when it is used: an open CJK face holds
// megabytes of tables.
class Font {
public:
    // The CJK face with Latin glyphs, and the colour emoji face (drawn from its 109-pixel
    // bitmap strike; scale the run down to the line height).
    static constexpr const char* DefaultPath = "Fonts/wqy-microhei.ttc";
    static constexpr const char* EmojiPath = "Fonts/NotoColorEmoji.ttf";
    static constexpr int EmojiStrikeSize = 109;

    // Cached per path and size. Throws ResourceError when the file is missing or unreadable.
    static std::shared_ptr<Font> Load(const std::string& path, int pointSize);

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    int pointSize() const { return pointSize_; }
    // Pixels from one baseline to the next, and from the top of the line to the baseline.
    int LineHeight() const;
    int Ascent() const;
    bool HasGlyph(char32_t codepoint) const;
    // Width in pixels of a run of UTF-8 text.
    int MeasureWidth(std::string_view utf8, bool bold = false) const;
    // The run drawn in `color` on a transparent background, one line high; null for "".
    std::shared_ptr<Texture> RenderRun(std::string_view utf8, Color color, bool bold = false) const;

private:
    struct Face;
    Font(std::shared_ptr<Face> face, int pointSize, std::string path);
    // The shared face at this size and in this weight.
    TTF_Font* Sized(bool bold = false) const;

    std::shared_ptr<Face> face_;
    int pointSize_ = 0;
    std::string path_;
};

}  // namespace Platform
