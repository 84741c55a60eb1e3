#include <gtest/gtest.h>

#include <string>

#include "Games/Common/PolicyLinksText.h"

namespace TesselGame::Testing {
namespace {

// The line must keep the two links LinkOpener looks for, with the page names as their text,
// wherever a language puts them.
TEST(PolicyLinksText, PutsThePageNamesInLinksOneAndTwo) {
    struct Case {
        const char* line;
        std::string expected;
    };
    const std::string agreement = "<link=1><#a82ba4>A</color></link>";
    const std::string privacy = "<link=2><#a82ba4>P</color></link>";
    for (const Case& c :
         {Case{"agree to {0} and {1}", "agree to " + agreement + " and " + privacy},
          Case{"{1} before {0}", privacy + " before " + agreement}, Case{"no pages", "no pages"}}) {
        EXPECT_EQ(PolicyLinksText::LinkLine(c.line, "A", "P"), c.expected) << c.line;
    }
}

}  // namespace
}  // namespace TesselGame::Testing
