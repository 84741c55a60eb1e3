#include "Platform/Base/Utf8.h"

namespace Platform {

namespace {

// The bytes a character of each lead byte takes, and the range its second byte must lie in:
// narrower than 80..BF where a wider one would allow an overlong form (E0, F0), a surrogate (ED)
// or a value past U+10FFFF (F4). C0, C1 and F5..FF lead nothing.
struct Lead {
    int length;
    int low;
    int high;
};

Lead LeadOf(unsigned char byte) {
    if (byte < 0x80) {
        return {1, 0, 0};
    }
    if (byte >= 0xC2 && byte <= 0xDF) {
        return {2, 0x80, 0xBF};
    }
    if (byte >= 0xE0 && byte <= 0xEF) {
        return {3, byte == 0xE0 ? 0xA0 : 0x80, byte == 0xED ? 0x9F : 0xBF};
    }
    if (byte >= 0xF0 && byte <= 0xF4) {
        return {4, byte == 0xF0 ? 0x90 : 0x80, byte == 0xF4 ? 0x8F : 0xBF};
    }
    return {0, 0, 0};
}

}  // namespace

char32_t Utf8::Decode(std::string_view text, std::size_t& i) {
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    const Lead form = LeadOf(lead);
    if (form.length == 1) {
        ++i;
        return lead;
    }
    if (form.length == 0 || i + form.length > text.size() || byte(i + 1) < form.low ||
        byte(i + 1) > form.high) {
        ++i;
        return Replacement;
    }
    char32_t character = lead & (0x7F >> form.length);
    for (int k = 1; k < form.length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) {
            ++i;
            return Replacement;
        }
        character = (character << 6) | (byte(i + k) & 0x3F);
    }
    i += form.length;
    return character;
}

void Utf8::Append(std::string& text, char32_t character) {
    if ((character >= 0xD800 && character <= 0xDFFF) || character > 0x10FFFF) {
        character = Replacement;
    }
    if (character < 0x80) {
        text += static_cast<char>(character);
    } else if (character < 0x800) {
        text += static_cast<char>(0xC0 | (character >> 6));
        text += static_cast<char>(0x80 | (character & 0x3F));
    } else if (character < 0x10000) {
        // U+20AC splits into 2, 2 and 0x2C, written as E2 82 AC.
        text += static_cast<char>(0xE0 | (character >> 12));
        text += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (character & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (character >> 18));
        text += static_cast<char>(0x80 | ((character >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (character & 0x3F));
    }
}

}  // namespace Platform
