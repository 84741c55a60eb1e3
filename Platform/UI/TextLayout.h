#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Platform/Base/Math.h"
#include "Platform/UI/RichText.h"

namespace Platform {

// Where a label's block of lines sits inside its rectangle.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// How wide text is, in pixels. The label answers from its fonts; tests answer with fixed widths.
class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    virtual int LineHeight() const = 0;
    // Width of a run of one style; `emoji` runs are drawn from the colour emoji face.
    virtual int Width(std::string_view utf8, bool bold, bool emoji) const = 0;
    // True for a character the text face lacks and the emoji face has.
    virtual bool DrawsAsEmoji(char32_t codepoint) const = 0;
};

struct TextLayoutOptions {
    float width = 0.0f;  // pixels of the label's rectangle
    float height = 0.0f;
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1.0f;  // baseline to baseline, in line heights
    bool wrap = true;          // break lines to fit `width`; "\n" always breaks
    Color color;               // for spans without a colour of their own
    bool bold = false;         // the label's own style; <b> adds bold to it
};

// One piece of a line in one style, placed in the label's rectangle: pixels, origin at the
// lower-left corner of the rectangle, y up.
struct PlacedRun {
    std::string text;
    Color color;
    bool bold = false;
    bool emoji = false;
    int link = -1;
    Rect box;
};

// Breaks rich text into lines: Latin words wrap at spaces, CJK and emoji may break before any
// character (but a closing punctuation mark stays with the character before it), a word longer
// than the line breaks inside. Spaces at a wrap are dropped.
class TextLayout {
public:
    static std::vector<PlacedRun> Arrange(const RichTextDocument& document,
                                          const TextLayoutOptions& options,
                                          const TextMeasure& measure);
};

}  // namespace Platform
