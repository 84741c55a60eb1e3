/*
 * Checks UTF-8 decoding and encoding against each other, with U+FFFD standing in for broken input
 * in both directions.
 */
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
    // A surrogate half and the first value past U+10FFFF are no characters, so each is written as
    // U+FFFD, the bytes EF BF BD.
    Utf8::Append(refused, 0xD800);
    Utf8::Append(refused, 0x110000);
    EXPECT_EQ(refused, "\xEF\xBF\xBD\xEF\xBF\xBD");
}

}  // namespace
}  // namespace Platform
