#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Platform {

// UTF-8 text from anywhere (files, the host, the network) read without failing: a broken
// sequence reads as U+FFFD for one byte. Only the shortest form of a character reads as it, so
// an overlong "/" stays no "/", and no surrogate or value past U+10FFFF ever comes out.
class Utf8 {
public:
    Utf8() = delete;

    static constexpr char32_t Replacement = 0xFFFD;

    // The character that starts at `i`; `i` moves past it.
    static char32_t Decode(std::string_view text, std::size_t& i);
    // Appends one character; a surrogate or a value past U+10FFFF is written as U+FFFD.
    static void Append(std::string& text, char32_t character);
};

}  // namespace Platform
