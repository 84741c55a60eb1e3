/*
 * Parses rich text markup and checks the styled spans that come out. A table of markup strings
 * goes through one parameterised test, which compares whole spans: text, colour, bold flag and
 * link index. A second test follows link ids from the document's list to the spans that refer to
 * them. The last one glues tag fragments together at random and checks rules that hold whatever
 * the input, since it has no exact result to compare with.
 */
#include "Platform/UI/RichText.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace Platform {
namespace {

struct ParseCase {
    std::string markup;
    std::vector<RichTextSpan> spans;
};

// Takes 0xRRGGBB with the alpha apart: the eight-digit tag <#00ABCE80> is written Hex(0x00ABCE,
// 0x80).
Color Hex(int rgb, int a = 255) {
    return Color::FromBytes((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF, a);
}

// An empty colour means the span sets none of its own, which differs from an explicit white; the
// -1 means it lies in no link.
RichTextSpan Plain(std::string text) {
    return {std::move(text), std::nullopt, false, -1};
}
RichTextSpan Colored(std::string text, Color color, bool bold = false) {
    return {std::move(text), color, bold, -1};
}
RichTextSpan Bold(std::string text) {
    return {std::move(text), std::nullopt, true, -1};
}

class RichTextParse : public testing::TestWithParam<ParseCase> {};

TEST_P(RichTextParse, SplitsIntoStyledSpans) {
    const ParseCase& c = GetParam();
    EXPECT_EQ(RichText::Parse(c.markup).spans, c.spans) << c.markup;
}

// Opening tags nest, and a closing tag undoes one level. In the red and green case "c" is red
// again after the first </color>, and only the second one makes "d" plain. In <b><b>x</b>y</b>z
// one level is left after "x", so "y" is still bold and joins it in one span.
INSTANTIATE_TEST_SUITE_P(
    Cases, RichTextParse,
    testing::Values(
        ParseCase{"", {}}, ParseCase{"关卡:12", {Plain("关卡:12")}},
        // A second <b> where </b> was meant, and a </color> closing the colour: the rest of the
        // text stays bold in the label's own colour.
        ParseCase{"<#a82ba4><b>观看广告<b></color>兑换一次道具炸弹消除!",
                  {Colored("观看广告", Hex(0xa82ba4), true), Bold("兑换一次道具炸弹消除!")}},
        // Stray </color> tags with no colour open are dropped.
        ParseCase{"<#4943ad>刷新地图:</color><b><#49b544>{0}</color></b> 自动消除:</color><b>"
                  "<#49b544>{1}</color></b>,炸弹消除</color><b><#49b544>{2}</color></b>",
                  {Colored("刷新地图:", Hex(0x4943ad)), Colored("{0}", Hex(0x49b544), true),
                   Plain(" 自动消除:"), Colored("{1}", Hex(0x49b544), true), Plain(",炸弹消除"),
                   Colored("{2}", Hex(0x49b544), true)}},
        ParseCase{"<#FF0000>a<#00ff00>b</color>c</color>d",
                  {Colored("a", Hex(0xFF0000)), Colored("b", Hex(0x00FF00)),
                   Colored("c", Hex(0xFF0000)), Plain("d")}},
        ParseCase{"<#00ABCE80>x", {Colored("x", Hex(0x00ABCE, 0x80))}},
        ParseCase{"<b><b>x</b>y</b>z", {Bold("xy"), Plain("z")}},
        ParseCase{"</b></color></link>x<b>", {Plain("x")}},
        // Anything that is not one of the known tags is text.
        ParseCase{"a < b > c", {Plain("a < b > c")}}, ParseCase{"<i>x</i>", {Plain("<i>x</i>")}},
        ParseCase{"<#12345>x<#GGGGGG>", {Plain("<#12345>x<#GGGGGG>")}},
        ParseCase{"<<b>x", {Plain("<"), Bold("x")}}, ParseCase{"x<", {Plain("x<")}},
        ParseCase{"<>", {Plain("<>")}}));

TEST(RichText, LinksCarryTheirIdsInTextOrder) {
    RichTextDocument doc =
        RichText::Parse("请阅读<link=1>用户协议</link>和<link=\"2\"><b>隐私政策</b></link>。");
    EXPECT_EQ(doc.linkIds, (std::vector<std::string>{"1", "2"}));
    ASSERT_EQ(doc.spans.size(), 5u);
    EXPECT_EQ(doc.spans[0].link, -1);
    EXPECT_EQ(doc.spans[1].text, "用户协议");
    // A span holds a position in linkIds, not the id itself: id "1" is at position 0.
    EXPECT_EQ(doc.spans[1].link, 0);
    EXPECT_EQ(doc.spans[2].link, -1);
    EXPECT_EQ(doc.spans[3].text, "隐私政策");
    EXPECT_EQ(doc.spans[3].link, 1);
    EXPECT_TRUE(doc.spans[3].bold);
    EXPECT_EQ(doc.spans[4].link, -1);
    EXPECT_EQ(doc.PlainText(), "请阅读用户协议和隐私政策。");
}

TEST(RichText, AnyMixOfTagFragmentsGivesWellFormedSpans) {
    // Some pieces are halves of a tag, so tags can also form across pieces: "<link=", "x" and ">"
    // make a whole one. "\xE8" is the first byte of a three-byte UTF-8 character without the rest.
    const std::vector<std::string> pieces = {
        "<",       ">",        "<b>", "</b>", "</color>", "<#a82ba4>", "<#a82ba4",   "<link=",
        "</link>", "<link=7>", "x",   "观",   "\xE8",     "\n",        "<#FFFFFF00>"};
    // The fixed seed makes each run try the same strings, so a failure can be repeated.
    std::mt19937 random(12345);
    for (int round = 0; round < 2000; ++round) {
        std::string markup;
        // Gives 0 to 11 pieces, so empty markup is tried too.
        int length = static_cast<int>(random() % 12);
        for (int k = 0; k < length; ++k) {
            markup += pieces[random() % pieces.size()];
        }
        RichTextDocument doc = RichText::Parse(markup);
        for (std::size_t s = 0; s < doc.spans.size(); ++s) {
            const RichTextSpan& span = doc.spans[s];
            ASSERT_FALSE(span.text.empty()) << markup;
            // The cast keeps the comparison signed. Against an unsigned size, a link of -1 would
            // turn into a huge number and fail.
            ASSERT_LT(span.link, static_cast<int>(doc.linkIds.size())) << markup;
            if (s > 0) {
                const RichTextSpan& before = doc.spans[s - 1];
                ASSERT_FALSE(before.color == span.color && before.bold == span.bold &&
                             before.link == span.link)
                    << "neighbouring spans of one style should be merged: " << markup;
            }
        }
        // Parsing may take tags out but must not add or repeat text; markup without tags comes out
        // at equal length.
        ASSERT_LE(doc.PlainText().size(), markup.size());
    }
}

}  // namespace
}  // namespace Platform
