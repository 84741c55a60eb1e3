/*
 * Lays out parsed markup with a made-up text measure and checks where lines break, where the block
 * sits in its rectangle and how a line is divided into runs. The measure gives whole-number
 * widths, so the expected positions can be worked out by hand and compared exactly without loading
 * a font. Box positions count upwards from the bottom of the label, so a later line has a smaller
 * y.
 */
#include "Platform/UI/TextLayout.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace Platform {
namespace {

// Latin characters 10 px wide (12 in bold), wide characters 20, emoji 30; lines 30 px high.
class FixedMeasure : public TextMeasure {
public:
    int LineHeight() const override { return 30; }
    int Width(std::string_view utf8, bool bold, bool emoji) const override {
        int width = 0;
        for (unsigned char c : utf8) {
            // ASCII is tested first, so the emoji flag leaves its width alone.
            if (c < 0x80) {
                width += bold ? 12 : 10;
            } else if ((c & 0xC0) != 0x80) {  // one lead byte per character
                width += emoji ? 30 : 20;
            }
        }
        return width;
    }
    bool DrawsAsEmoji(char32_t codepoint) const override { return codepoint == 0x1F600; }
};

// The text of each line, top line first.
std::vector<std::string> Lines(const std::vector<PlacedRun>& runs) {
    // Runs on one line share the same bottom edge, which serves as the key; the greatest comes
    // first because y grows upwards. An empty line has no run and so leaves no entry here.
    std::map<float, std::string, std::greater<float>> byBottom;
    for (const PlacedRun& run : runs) {
        byBottom[run.box.y] += run.text;
    }
    std::vector<std::string> lines;
    for (auto& [bottom, text] : byBottom) {
        lines.push_back(text);
    }
    return lines;
}

struct WrapCase {
    std::string markup;
    float width;
    std::vector<std::string> lines;
};

class TextWrap : public testing::TestWithParam<WrapCase> {};

TEST_P(TextWrap, BreaksWhereTheLanguageAllows) {
    const WrapCase& c = GetParam();
    TextLayoutOptions options;
    options.width = c.width;
    options.height = 300.0f;
    auto runs = TextLayout::Arrange(RichText::Parse(c.markup), options, FixedMeasure());
    EXPECT_EQ(Lines(runs), c.lines) << c.markup;
    for (const PlacedRun& run : runs) {
        EXPECT_LE(run.box.xMax(), c.width) << run.text;
    }
}

// "hello world" is 11 characters, 110 px: it fits 110 exactly and breaks at 109, and the space at
// the break is dropped. A word too long for a line is cut, four letters to 40 px. "分数:" takes 50
// px and the bold "1200" 48, together 98, so it wraps at 90; in regular weight it would just fit.
// Spaces before a line end go, while those that open a line stay.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextWrap,
    testing::Values(WrapCase{"hello world foo", 110.0f, {"hello world", "foo"}},
                    WrapCase{"hello world foo", 109.0f, {"hello", "world foo"}},
                    // A closing mark stays with the character before it.
                    WrapCase{"观看广告，兑换", 60.0f, {"观看广", "告，兑", "换"}},
                    WrapCase{"abcdefghij", 40.0f, {"abcd", "efgh", "ij"}},
                    WrapCase{"分数:<b>1200</b>", 90.0f, {"分数:", "1200"}},
                    WrapCase{"ab  \n  cd", 200.0f, {"ab", "  cd"}}));

TEST(TextLayout, KeepsEmptyLinesAndNeverWrapsWhenWrappingIsOff) {
    TextLayoutOptions options;
    options.width = 20.0f;
    options.height = 300.0f;
    options.wrap = false;
    auto runs = TextLayout::Arrange(RichText::Parse("a b c\n\nd"), options, FixedMeasure());
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].text, "a b c");
    // The first line ends 30 below the top of 300. The empty second line makes no run but still
    // takes its 30, which puts "d" at 300 - 90 = 210.
    EXPECT_EQ(runs[0].box.y, 270.0f);
    EXPECT_EQ(runs[1].text, "d");
    EXPECT_EQ(runs[1].box.y, 210.0f);
}

struct AlignCase {
    TextAnchor alignment;
    Vector2 lowerLeft;  // of the first line's box in a 100 x 100 label
};

class TextAlign : public testing::TestWithParam<AlignCase> {};

TEST_P(TextAlign, PlacesTheBlockInsideTheRectangle) {
    TextLayoutOptions options;
    options.width = options.height = 100.0f;
    options.alignment = GetParam().alignment;
    options.lineSpacing = 1.5f;
    // Two lines: 30 px each, 45 px from baseline to baseline, 75 px in all.
    auto runs = TextLayout::Arrange(RichText::Parse("ab\nc"), options, FixedMeasure());
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].box.x, GetParam().lowerLeft.x);
    EXPECT_EQ(runs[0].box.y, GetParam().lowerLeft.y);
    EXPECT_EQ(runs[1].box.y, runs[0].box.y - 45.0f);
}

// The first line is 20 px wide, so x is 0, 40 or 80. In the middle, the 75 px block leaves 25 of
// 100, half of it above: 100 - 12.5 - 30 = 57.5. At the bottom the second line stands on 0 and the
// first 45 above it.
INSTANTIATE_TEST_SUITE_P(Cases, TextAlign,
                         testing::Values(AlignCase{TextAnchor::UpperLeft, {0, 70}},
                                         AlignCase{TextAnchor::UpperRight, {80, 70}},
                                         AlignCase{TextAnchor::MiddleCenter, {40, 57.5f}},
                                         AlignCase{TextAnchor::LowerCenter, {40, 45}},
                                         AlignCase{TextAnchor::LowerRight, {80, 45}}));

TEST(TextLayout, SplitsRunsByStyleFaceAndLink) {
    TextLayoutOptions options;
    options.width = options.height = 500.0f;
    // A colour that no tag in the markup uses, so a run showing it must have taken it from the
    // options.
    options.color = Color::FromBytes(1, 2, 3);
    auto runs = TextLayout::Arrange(
        RichText::Parse("<b>ab</b><#FF0000>c\xF0\x9F\x98\x80</color><link=2>de</link>"), options,
        FixedMeasure());
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_TRUE(runs[0].bold);
    EXPECT_EQ(runs[0].color, options.color);
    EXPECT_EQ(runs[1].text, "c");
    // Each run starts where the one before ends: bold "ab" is 24 wide, "c" brings it to 34 and the
    // emoji to 64.
    EXPECT_EQ(runs[1].box.x, 24.0f);
    EXPECT_EQ(runs[1].color, Color::FromBytes(255, 0, 0));
    EXPECT_TRUE(runs[2].emoji);
    EXPECT_EQ(runs[2].box.x, 34.0f);
    // The position among the document's links; the id in the markup is 2.
    EXPECT_EQ(runs[3].link, 0);
    EXPECT_EQ(runs[3].box.x, 64.0f);
}

}  // namespace
}  // namespace Platform
