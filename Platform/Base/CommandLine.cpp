/*
 * Keeps a list of flags, each with a handler, and drives both parsing and the help text from it.
 * An empty valueName is what marks a switch, and it decides which of the two handlers Parse calls.
 * ParseInt and ParseSize stand apart from the list and turn value texts into checked numbers.
 */
#include "Platform/Base/CommandLine.h"

#include <algorithm>
#include <charconv>

namespace Platform {

// valueName must not be empty, or Parse would take the flag for a switch and call its null
// onSwitch.
void CommandLine::AddValue(std::string name, std::string valueName, std::string help,
                           ValueHandler handler) {
    flags_.push_back(
        {std::move(name), std::move(valueName), std::move(help), std::move(handler), nullptr});
}

void CommandLine::AddSwitch(std::string name, std::string help, SwitchHandler handler) {
    flags_.push_back({std::move(name), "", std::move(help), nullptr, std::move(handler)});
}

// The first flag added under a name wins. The pointer goes into flags_, so adding another flag may
// invalidate it.
const CommandLine::Flag* CommandLine::Find(const std::string& name) const {
    auto found = std::find_if(flags_.begin(), flags_.end(),
                              [&](const Flag& flag) { return flag.name == name; });
    return found == flags_.end() ? nullptr : &*found;
}

// Handlers run as their flags are reached, so those before a faulty argument have already taken
// effect when the problem is returned.
std::optional<std::string> CommandLine::Parse(const std::vector<std::string>& arguments) const {
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string name = arguments[i];
        std::optional<std::string> inlineValue;
        // Splits at the first "=", so "--data-dir=/a=b" gives the value "/a=b", and "--data-dir="
        // gives an empty value that still counts as present.
        if (const std::size_t equals = name.find('=');
            name.starts_with("--") && equals != std::string::npos) {
            inlineValue = name.substr(equals + 1);
            name = name.substr(0, equals);
        }
        const Flag* flag = Find(name);
        if (flag == nullptr) {
            return name.starts_with("-") ? "unknown option " + name
                                         : "unexpected argument \"" + name + "\"";
        }
        if (flag->valueName.empty()) {
            if (inlineValue) {
                return name + " takes no value";
            }
            flag->onSwitch();
            continue;
        }
        std::string value;
        if (inlineValue) {
            value = *inlineValue;
        } else if (i + 1 < arguments.size()) {
            // Takes the next argument whatever it looks like, even one starting with "-", and
            // steps past it.
            value = arguments[++i];
        } else {
            return name + " needs a value " + flag->valueName;
        }
        if (std::string problem = flag->onValue(value); !problem.empty()) {
            return name + " " + value + ": " + problem;
        }
    }
    return std::nullopt;
}

std::string CommandLine::Help() const {
    std::string text = "usage: " + program_ + " [options]\n\noptions:\n";
    std::size_t width = 0;
    for (const Flag& flag : flags_) {
        // The 1 is the space before the value name: "--data-dir DIR" needs 10 + 1 + 3 = 14.
        // Switches count it too, which keeps the subtraction below from going under zero.
        width = std::max(width, flag.name.size() + 1 + flag.valueName.size());
    }
    for (const Flag& flag : flags_) {
        std::string left = flag.name;
        if (!flag.valueName.empty()) {
            left += " " + flag.valueName;
        }
        text += "  " + left + std::string(width - left.size() + 2, ' ') + flag.help + "\n";
    }
    return text;
}

std::optional<int> CommandLine::ParseInt(const std::string& text, int minimum, int maximum) {
    // Digits only, so signs, spaces and empty text are refused before from_chars, which would
    // accept a minus.
    if (text.empty() ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Digits too many for an int show up as an error here, not as a wrapped value.
    if (error != std::errc() || end != text.data() + text.size() || value < minimum ||
        value > maximum) {
        return std::nullopt;
    }
    return value;
}

std::optional<std::pair<int, int>> CommandLine::ParseSize(const std::string& text) {
    const std::size_t x = text.find('x');
    if (x == std::string::npos) {
        return std::nullopt;
    }
    constexpr int Largest = 16384;
    // "1280x720" gives 1280 and 720. In "1280x720x2" the second part is "720x2", which ParseInt
    // refuses, as it does a missing side.
    const std::optional<int> width = ParseInt(text.substr(0, x), 1, Largest);
    const std::optional<int> height = ParseInt(text.substr(x + 1), 1, Largest);
    if (!width || !height) {
        return std::nullopt;
    }
    return std::make_pair(*width, *height);
}

}  // namespace Platform
