#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace TesselGame {

// "{0}", "{1}", … in format take the values in order. Every occurrence of a placeholder takes
// its value; a placeholder without a value, and anything a value holds, stays as it is.
inline std::string FormatText(std::string_view format,
                              std::initializer_list<std::string_view> values) {
    std::string text;
    std::size_t at = 0;
    while (at < format.size()) {
        const bool placeholder = format[at] == '{' && at + 2 < format.size() &&
                                 format[at + 1] >= '0' && format[at + 1] <= '9' &&
                                 format[at + 2] == '}';
        const auto index = placeholder ? static_cast<std::size_t>(format[at + 1] - '0') : 0;
        if (placeholder && index < values.size()) {
            text += *(values.begin() + index);
            at += 3;
        } else {
            text += format[at++];
        }
    }
    return text;
}

// The game's label formats with one placeholder, "{0}".
inline std::string FormatText(std::string_view format, std::string_view value) {
    return FormatText(format, {value});
}

// A caption with its value, "{0}" in format, each in a colour of its own (six hexadecimal
// digits): the text around the value in captionColor, the value in valueColor.
inline std::string ColouredFormat(std::string_view format, std::string_view value,
                                  std::string_view captionColor, std::string_view valueColor) {
    const auto coloured = [](std::string_view color, std::string_view part) {
        return "<#" + std::string(color) + ">" + std::string(part) + "</color>";
    };
    const std::size_t at = format.find("{0}");
    if (at == std::string_view::npos) {
        return coloured(captionColor, format);
    }
    const std::string_view after = format.substr(at + 3);
    return coloured(captionColor, format.substr(0, at)) + coloured(valueColor, value) +
           (after.empty() ? "" : coloured(captionColor, after));
}

}  // namespace TesselGame
