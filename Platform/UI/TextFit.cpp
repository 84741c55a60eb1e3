/*
 * Shortens a text until its laid-out lines stay inside a label's rectangle. Fit first tries the
 * whole text, then searches by halving for the longest beginning that fits with the ellipsis
 * added. Each candidate goes through the same markup parsing and TextLayout, measured by
 * UnitMeasure.
 */
#include "Platform/UI/TextFit.h"

#include <cmath>
#include <memory>
#include <vector>

#include "Platform/Base/Utf8.h"
#include "Platform/Render/Font.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/RichText.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/TextLayout.h"

namespace Platform {
namespace {

// At a pixel a canvas unit, the scale a label's lines keep at any size. A character the face
// lacks is drawn from the emoji face, one line high and about as wide.
class UnitMeasure : public TextMeasure {
public:
    explicit UnitMeasure(const Font& face) : face_(face) {}
    int LineHeight() const override { return face_.LineHeight(); }
    int Width(std::string_view utf8, bool bold, bool emoji) const override {
        if (!emoji) {
            return face_.MeasureWidth(utf8, bold);
        }
        int characters = 0;
        for (std::size_t i = 0; i < utf8.size(); ++characters) {
            Utf8::Decode(utf8, i);
        }
        // Each character counts as a square: three at a line height of 48 are 144 wide.
        return characters * face_.LineHeight();
    }
    bool DrawsAsEmoji(char32_t codepoint) const override { return !face_.HasGlyph(codepoint); }

private:
    // Only a reference, so the font must outlive the measure; Fit holds it in face.
    const Font& face_;
};

// Where each character after the first starts, and the end.
std::vector<std::size_t> CharacterEnds(std::string_view text) {
    std::vector<std::size_t> ends;
    for (std::size_t i = 0; i < text.size() && ends.size() < TextFit::MaxCharacters;) {
        // Decode moves i past one character, so cuts never split a UTF-8 sequence: "aé" gives 1
        // and 3.
        Utf8::Decode(text, i);
        ends.push_back(i);
    }
    return ends;
}

}  // namespace

std::string TextFit::Fit(const Text& label, std::string_view text) {
    const Rect box = RectTransform::Of(label.gameObject()).rect();
    const std::shared_ptr<Font> face = Font::Load(label.font, label.fontSize);
    const UnitMeasure measure(*face);
    TextLayoutOptions options;
    options.width = box.width;
    options.height = box.height;
    options.alignment = label.alignment;
    options.lineSpacing = label.lineSpacing;
    options.wrap = label.wrap;
    options.bold = label.bold;
    const auto fits = [&](const std::string& candidate) {
        const RichTextDocument document =
            label.richText
                ? RichText::Parse(candidate)
                : RichTextDocument{{RichTextSpan{candidate, std::nullopt, false, -1}}, {}};
        for (const PlacedRun& run : TextLayout::Arrange(document, options, measure)) {
            const Rect r = run.box;
            // Overflow can show on any side, depending on the alignment; half a unit is allowed
            // for rounding.
            if (r.y < -0.5f || r.yMax() > box.height + 0.5f || r.x < -0.5f ||
                r.xMax() > box.width + 0.5f) {
                return false;
            }
        }
        return true;
    };
    const std::vector<std::size_t> ends = CharacterEnds(text);
    // False when CharacterEnds stopped at MaxCharacters, in which case the text is cut even if it
    // would fit.
    const bool whole = ends.empty() || ends.back() == text.size();
    if (whole && fits(std::string(text))) {
        return std::string(text);
    }
    // The most characters that fit with the ellipsis after them.
    std::size_t fitting = 0;
    std::size_t low = 1;
    std::size_t high = ends.size();
    // Relies on longer beginnings not fitting once a shorter one fails. With 10 characters of
    // which 6 fit, it tries 5, 8, 6, 7 and keeps 6. low starts at 1, so count - 1 stays valid.
    while (low <= high) {
        const std::size_t count = (low + high) / 2;
        if (fits(std::string(text.substr(0, ends[count - 1])) + Ellipsis)) {
            fitting = count;
            low = count + 1;
        } else {
            high = count - 1;
        }
    }
    // When not even one character fits, the ellipsis is returned alone, without a check that it
    // fits.
    return std::string(text.substr(0, fitting == 0 ? 0 : ends[fitting - 1])) + Ellipsis;
}

}  // namespace Platform
