#pragma once

#include <string>
#include <string_view>

namespace TesselGame {

// The game's label formats have one placeholder, "{0}"; every occurrence takes the value.
inline std::string FormatText(std::string_view format, std::string_view value) {
    static constexpr std::string_view Placeholder = "{0}";
    std::string text;
    for (std::size_t at = 0;;) {
        const std::size_t found = format.find(Placeholder, at);
        text += format.substr(at, found - at);
        if (found == std::string_view::npos) {
            return text;
        }
        text += value;
        at = found + Placeholder.size();
    }
}

}  // namespace TesselGame
