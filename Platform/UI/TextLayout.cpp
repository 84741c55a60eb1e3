/*
 * Lays out rich text in stages: the spans are split into glyphs, glyphs are grouped into units
 * that never break, units fill lines greedily, and each line is cut into runs and positioned.
 * Units and lines are half-open index ranges into the one glyph list, so text is copied only when
 * a run is measured or placed. The stages depend on each other's results and must run in the order
 * Run gives them.
 */
#include "Platform/UI/TextLayout.h"

#include <algorithm>

#include "Platform/Base/Utf8.h"

namespace Platform {
namespace {

// Word glyphs join their neighbours into one unit, a Wide glyph starts a unit of its own, and Glue
// attaches to whatever content precedes it.
enum class GlyphKind { Word, Space, Wide, Glue, Newline };

struct Glyph {
    // A view into the span's text, so the document must outlive the glyphs.
    std::string_view bytes;
    int span = 0;
    bool emoji = false;
    GlyphKind kind = GlyphKind::Word;
};

// Marks that read wrong at the start of a line.
bool NoLineStart(char32_t cp) {
    static constexpr std::u32string_view marks =
        U",.!?:;)]}%\u3001\u3002\uFF0C\uFF01\uFF1F\uFF1A\uFF1B\uFF09\u300D\u300F\u3011\u300B"
        U"\u3009\u2026\u201D\u2019";
    return marks.find(cp) != std::u32string_view::npos;
}

// Variation selectors, combining accents, the zero width joiner and emoji skin tones: they modify
// the character before them and must not be parted from it.
bool JoinsPrevious(char32_t cp) {
    return (cp >= 0xFE00 && cp <= 0xFE0F) || cp == 0x200D || (cp >= 0x0300 && cp <= 0x036F) ||
           (cp >= 0x1F3FB && cp <= 0x1F3FF);
}

std::vector<Glyph> SplitGlyphs(const RichTextDocument& document, const TextMeasure& measure) {
    std::vector<Glyph> glyphs;
    for (int s = 0; s < static_cast<int>(document.spans.size()); ++s) {
        std::string_view text = document.spans[s].text;
        std::size_t i = 0;
        while (i < text.size()) {
            std::size_t start = i;
            // Decode moves i past the character, which gives the length of the glyph's bytes.
            // Carriage returns are dropped, so "\r\n" makes a single line break.
            char32_t cp = Utf8::Decode(text, i);
            if (cp == '\r') {
                continue;
            }
            Glyph glyph{text.substr(start, i - start), s};
            // Glue needs content to hold on to; at the start of the text, or after a space or line
            // break, a mark is treated as an ordinary character.
            bool afterContent = !glyphs.empty() && glyphs.back().kind != GlyphKind::Space &&
                                glyphs.back().kind != GlyphKind::Newline;
            if (cp == '\n') {
                glyph.kind = GlyphKind::Newline;
            } else if (cp == ' ' || cp == '\t' || cp == 0x3000) {
                glyph.kind = GlyphKind::Space;
            } else if (afterContent && JoinsPrevious(cp)) {
                glyph.kind = GlyphKind::Glue;
                // Taking the face of the character before it keeps an emoji and its modifier in
                // one run, so they are rendered together.
                glyph.emoji = glyphs.back().emoji;
            } else {
                // ASCII is never looked up, so plain digits and letters cannot end up in the emoji
                // face.
                glyph.emoji = cp >= 0x80 && measure.DrawsAsEmoji(cp);
                if (afterContent && NoLineStart(cp)) {
                    glyph.kind = GlyphKind::Glue;
                } else {
                    glyph.kind = cp >= 0x1100 ? GlyphKind::Wide : GlyphKind::Word;
                }
            }
            glyphs.push_back(glyph);
        }
    }
    return glyphs;
}

// A piece that is never broken: a word, a wide character with its trailing marks, one space,
// or a line break. [begin, end) indexes the glyphs.
struct Unit {
    int begin = 0;
    int end = 0;
    GlyphKind kind = GlyphKind::Word;  // Word or Wide for content, else Space or Newline
};

// "Hi, you" gives [0,3) for "Hi,", [3,4) for the space and [4,7) for "you". A word also continues
// after glue, so "3.14" stays whole.
std::vector<Unit> GroupUnits(const std::vector<Glyph>& glyphs) {
    std::vector<Unit> units;
    for (int g = 0; g < static_cast<int>(glyphs.size()); ++g) {
        GlyphKind kind = glyphs[g].kind;
        bool extends =
            !units.empty() && (kind == GlyphKind::Glue ||
                               (kind == GlyphKind::Word && units.back().kind == GlyphKind::Word &&
                                units.back().end == g));
        if (extends) {
            units.back().end = g + 1;
        } else {
            units.push_back({g, g + 1, kind == GlyphKind::Glue ? GlyphKind::Wide : kind});
        }
    }
    return units;
}

// Works for a single Arrange call: it keeps references to its arguments, and lines_ is only ever
// appended to, so Run is meant to be called once.
class Arranger {
public:
    Arranger(const RichTextDocument& document, const TextLayoutOptions& options,
             const TextMeasure& measure)
        : document_(document), options_(options), measure_(measure) {}

    std::vector<PlacedRun> Run() {
        glyphs_ = SplitGlyphs(document_, measure_);
        BreakLines(SplitOverlongWords(GroupUnits(glyphs_)));
        return Place();
    }

private:
    struct Line {
        int begin = 0;
        int end = 0;
    };

    bool IsBold(int span) const { return options_.bold || document_.spans[span].bold; }

    // Calls `visit(begin, end)` for each stretch of glyphs that share span and face.
    template <class Visit>
    void ForEachRun(int begin, int end, Visit visit) const {
        int runStart = begin;
        for (int g = begin + 1; g <= end; ++g) {
            // The test for the end comes first: it closes the last run and keeps glyphs_[end],
            // which may lie past the list, from being read.
            if (g == end || glyphs_[g].span != glyphs_[runStart].span ||
                glyphs_[g].emoji != glyphs_[runStart].emoji) {
                visit(runStart, g);
                runStart = g;
            }
        }
    }

    std::string Text(int begin, int end) const {
        std::string text;
        for (int g = begin; g < end; ++g) {
            text += glyphs_[g].bytes;
        }
        return text;
    }

    // Adds up one measurement per run, because a single call to the measure covers one weight and
    // one face.
    float Width(int begin, int end) const {
        float width = 0.0f;
        if (begin < end) {
            ForEachRun(begin, end, [&](int b, int e) {
                width += measure_.Width(Text(b, e), IsBold(glyphs_[b].span), glyphs_[b].emoji);
            });
        }
        return width;
    }

    // A word wider than the whole line may break between any two of its characters.
    std::vector<Unit> SplitOverlongWords(std::vector<Unit> units) const {
        if (!options_.wrap) {
            return units;
        }
        std::vector<Unit> out;
        for (const Unit& unit : units) {
            if (unit.kind != GlyphKind::Word || Width(unit.begin, unit.end) <= options_.width) {
                out.push_back(unit);
                continue;
            }
            // Each character becomes a Wide unit, with its trailing marks attached. With a width
            // of 50 and characters 10 wide, "abcdefg" on a fresh line breaks into "abcde" and
            // "fg"; after other words it first fills what is left of their line.
            for (int g = unit.begin; g < unit.end; ++g) {
                if (g > unit.begin && glyphs_[g].kind == GlyphKind::Glue) {
                    out.back().end = g + 1;
                } else {
                    out.push_back({g, g + 1, GlyphKind::Wide});
                }
            }
        }
        return out;
    }

    // pendingSpace holds the spaces since the last content and joins `width` only when more
    // content follows on the line, so trailing spaces never cause a wrap. With a width of 100, a
    // word of 40, a space of 10 and a word of 50 fit exactly; one pixel more would wrap.
    void BreakLines(const std::vector<Unit>& units) {
        Line line;
        bool hasContent = false;
        bool afterHardBreak = true;  // spaces typed at the start of a paragraph are kept
        float width = 0.0f;
        float pendingSpace = 0.0f;
        for (const Unit& unit : units) {
            switch (unit.kind) {
                case GlyphKind::Newline:
                    // Pushed even when empty, so "a\n\nb" keeps its blank middle line.
                    lines_.push_back(line);
                    line = {unit.end, unit.end};
                    hasContent = false;
                    afterHardBreak = true;
                    width = pendingSpace = 0.0f;
                    break;
                case GlyphKind::Space:
                    if (hasContent || afterHardBreak) {
                        pendingSpace += Width(unit.begin, unit.end);
                        if (!hasContent) {
                            line.end = unit.end;
                        }
                    } else {
                        line = {unit.end, unit.end};
                    }
                    break;
                default: {
                    float unitWidth = Width(unit.begin, unit.end);
                    // Without hasContent, a unit wider than the rectangle would push an empty line
                    // ahead of itself.
                    if (options_.wrap && hasContent &&
                        width + pendingSpace + unitWidth > options_.width) {
                        lines_.push_back(line);
                        // The new line starts at the unit, leaving the spaces before it in neither
                        // line.
                        line = {unit.begin, unit.begin};
                        width = pendingSpace = 0.0f;
                        afterHardBreak = false;
                    }
                    width += pendingSpace + unitWidth;
                    pendingSpace = 0.0f;
                    line.end = unit.end;
                    hasContent = true;
                    break;
                }
            }
        }
        // The last line is pushed even when empty, so lines_ has at least one entry and size() - 1
        // in Place cannot wrap around.
        lines_.push_back(line);
    }

    std::vector<PlacedRun> Place() const {
        float lineHeight = static_cast<float>(measure_.LineHeight());
        float step = lineHeight * options_.lineSpacing;
        // Three lines of height 20 at spacing 1.5 take 20 + 2 * 30 = 80.
        float blockHeight = lineHeight + step * static_cast<float>(lines_.size() - 1);
        // Relies on the order of TextAnchor: MiddleRight is 5, which gives column 2 and row 1.
        int column = static_cast<int>(options_.alignment) % 3;
        int row = static_cast<int>(options_.alignment) / 3;
        // y points up, so this is the upper edge of the block. A block of 80 in a height of 200
        // has its top at 200, 140 or 80; in the last case the last line rests on 0.
        float top = row == 0   ? options_.height
                    : row == 1 ? (options_.height + blockHeight) * 0.5f
                               : blockHeight;

        std::vector<PlacedRun> runs;
        for (std::size_t i = 0; i < lines_.size(); ++i) {
            const Line& line = lines_[i];
            float bottom = top - static_cast<float>(i) * step - lineHeight;
            std::size_t first = runs.size();
            float x = 0.0f;
            if (line.begin < line.end) {
                ForEachRun(line.begin, line.end, [&](int b, int e) {
                    const RichTextSpan& span = document_.spans[glyphs_[b].span];
                    PlacedRun run;
                    run.text = Text(b, e);
                    run.color = span.color.value_or(options_.color);
                    run.bold = IsBold(glyphs_[b].span);
                    run.emoji = glyphs_[b].emoji;
                    run.link = span.link;
                    float w = static_cast<float>(measure_.Width(run.text, run.bold, run.emoji));
                    run.box = {x, bottom, w, lineHeight};
                    x += w;
                    runs.push_back(std::move(run));
                });
            }
            // The line's width is known only once its runs are placed from 0, so they are shifted
            // afterwards. An unwrapped line wider than the rectangle gets a negative shift when
            // centred or right aligned and sticks out on the left.
            float shift = column == 0   ? 0.0f
                          : column == 1 ? (options_.width - x) * 0.5f
                                        : options_.width - x;
            for (std::size_t r = first; r < runs.size(); ++r) {
                runs[r].box.x += shift;
            }
        }
        return runs;
    }

    const RichTextDocument& document_;
    const TextLayoutOptions& options_;
    const TextMeasure& measure_;
    std::vector<Glyph> glyphs_;
    std::vector<Line> lines_;
};

}  // namespace

std::vector<PlacedRun> TextLayout::Arrange(const RichTextDocument& document,
                                           const TextLayoutOptions& options,
                                           const TextMeasure& measure) {
    return Arranger(document, options, measure).Run();
}

}  // namespace Platform
