#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Base/Utf8.h"

namespace Platform {
namespace {

std::u32string DecodeAll(std::string_view text) {
    std::u32string characters;
    // The loop has no step of its own: Decode moves i forward, and must do so even on a broken
    // byte or this would never end.
    for (std::size_t i = 0; i < text.size();) {
        characters += Utf8::Decode(text, i);
    }
    return characters;
}

TEST(Utf8, ReadsWhatItWritesAndReplacesWhatIsBroken) {
    struct Case {
        std::string text;
        std::u32string characters;
    };
    const std::vector<Case> cases = {
        {"id:", U"id:"},
        {"用户", U"用户"},
        {"é🐼", U"é🐼"},
        {"a\xff"
         "b",
         U"a\uFFFDb"},                  // no lead byte
        {"\xe7\x94", U"\uFFFD\uFFFD"},  // cut short
        {"\xe7"
         "a",
         U"\uFFFDa"},  // a lead byte without its continuation
        // Overlong forms of "/" are no "/": a path check that refused "/" must not be passed.
        {"\xc0\xaf", U"\uFFFD\uFFFD"},
        {"\xe0\x80\xaf", U"\uFFFD\uFFFD\uFFFD"},
        {"\xf0\x80\x80\xaf", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"\xed\xa0\x80", U"\uFFFD\uFFFD\uFFFD"},            // a surrogate
        {"\xf4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},  // past U+10FFFF
        {"\xf5\x80\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},  // no lead byte any more
        // The edges that are characters.
        {"\xc2\x80\xdf\xbf", U"\u0080\u07FF"},
        {"\xe0\xa0\x80\xed\x9f\xbf\xee\x80\x80", U"\u0800\uD7FF\uE000"},
        {"\xf0\x90\x80\x80\xf4\x8f\xbf\xbf", U"\U00010000\U0010FFFF"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DecodeAll(c.text), c.characters) << c.text;
    }
    std::string written;
    for (char32_t character : {U'i', U'é', U'用', U'🐼'}) {
        Utf8::Append(written, character);
    }
    EXPECT_EQ(written, "ié用🐼");
    std::string refused;
    Utf8::Append(refused, 0xD800);
    Utf8::Append(refused, 0x110000);
    EXPECT_EQ(refused, "\xEF\xBF\xBD\xEF\xBF\xBD");
}

}  // namespace
}  // namespace Platform
