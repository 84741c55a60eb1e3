#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Platform {

class Text;

// Text from outside the game (a server's message) as a label can show it: the longest beginning
// of it whose lines fit the label's rectangle at the label's font, size and markup setting,
// ending in "…" when it was cut. Text longer than a label could ever hold is cut first, so no
// length costs more than a short one.
class TextFit {
public:
    static constexpr std::size_t MaxCharacters = 1000;
    static constexpr const char* Ellipsis = "…";

    // Throws ResourceError when the label's font cannot be read.
    static std::string Fit(const Text& label, std::string_view text);
};

}  // namespace Platform
