/*
 * Pins how values are put into a text's numbered placeholders, and how a caption and its value get
 * separate colour tags.
 */
#include <gtest/gtest.h>

#include <string>

#include "Games/Common/TextFormat.h"

namespace TesselGame::Testing {
namespace {

TEST(FormatText, FillsEachPlaceholderWithItsValueOnly) {
    struct Case {
        const char* format;
        const char* expected;
    };
    // Two values are given, so {2} has none and stays as written, as does a brace that is never
    // closed.
    for (const Case& c : {Case{"Win level {0} to open level {1}", "Win level 6 to open level 7"},
                          Case{"{1}/{0}/{1}", "7/6/7"}, Case{"{2} stays", "{2} stays"},
                          Case{"{0", "{0"}, Case{"", ""}}) {
        EXPECT_EQ(FormatText(c.format, {"6", "7"}), c.expected) << c.format;
    }
    // The first value looks like a placeholder itself and must come out unchanged.
    EXPECT_EQ(FormatText("{0} and {1}", {"{1}", "b"}), "{1} and b") << "a value is not read again";
}

TEST(ColouredFormat, ColoursTheCaptionAroundTheValue) {
    // Nothing follows {0} here, so no empty third tag is written; without a placeholder, as in
    // "Score", the value is left out.
    EXPECT_EQ(ColouredFormat("关卡:{0}", "3", "FFFFFF", "F6FF9C"),
              "<#FFFFFF>关卡:</color><#F6FF9C>3</color>");
    EXPECT_EQ(ColouredFormat("第{0}关", "3", "FFFFFF", "F6FF9C"),
              "<#FFFFFF>第</color><#F6FF9C>3</color><#FFFFFF>关</color>");
    EXPECT_EQ(ColouredFormat("Score", "3", "FFFFFF", "F6FF9C"), "<#FFFFFF>Score</color>");
}

}  // namespace
}  // namespace TesselGame::Testing
