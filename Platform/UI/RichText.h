#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Base/Math.h"

namespace Platform {

// One stretch of a label's text drawn in one style.
struct RichTextSpan {
    std::string text;            // UTF-8, tags removed
    std::optional<Color> color;  // nullopt: the label's own colour
    bool bold = false;
    int link = -1;  // index into RichTextDocument::linkIds, -1 outside every link
    bool operator==(const RichTextSpan&) const = default;
};

struct RichTextDocument {
    std::vector<RichTextSpan> spans;
    // One entry per link opened, in text order; the same id may appear more than once.
    std::vector<std::string> linkIds;

    std::string PlainText() const;
};

// The label markup of the game's texts:
//   <#RRGGBB> or <#RRGGBBAA> ... </color>   colour (nested colours restore the outer one)
//   <b> ... </b>                            bold (counted: two <b> need two </b>)
//   <link=ID> or <link="ID"> ... </link>    a link whose id a tap can ask for
// Texts are written by hand and some are unbalanced, so the parser never fails: a closing tag
// with nothing open is dropped, an open tag runs to the end, and a "<" that does not start one
// of the tags above (an unknown tag, a bad colour, no ">") is shown as it stands.
class RichText {
public:
    static RichTextDocument Parse(std::string_view markup);
};

}  // namespace Platform
