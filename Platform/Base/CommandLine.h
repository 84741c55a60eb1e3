#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Platform {

// A set of "--name" and "--name VALUE" (or "--name=VALUE") flags, each with its own handler,
// and the help text made from them. Parsing stops at the first problem with a message that says
// what was wrong.
class CommandLine {
public:
    // Returns an error message for a bad value, or "" when the value was taken.
    using ValueHandler = std::function<std::string(const std::string& value)>;
    using SwitchHandler = std::function<void()>;

    explicit CommandLine(std::string program) : program_(std::move(program)) {}

    void AddValue(std::string name, std::string valueName, std::string help, ValueHandler handler);
    void AddSwitch(std::string name, std::string help, SwitchHandler handler);

    // nullopt when every argument was understood; otherwise the message for the user.
    std::optional<std::string> Parse(const std::vector<std::string>& arguments) const;
    std::string Help() const;

    // "WxH" with whole numbers from 1 to 16384.
    static std::optional<std::pair<int, int>> ParseSize(const std::string& text);
    // A whole number in [minimum, maximum], digits only.
    static std::optional<int> ParseInt(const std::string& text, int minimum, int maximum);

private:
    struct Flag {
        std::string name;
        std::string valueName;  // empty for a switch
        std::string help;
        ValueHandler onValue;
        SwitchHandler onSwitch;
    };
    const Flag* Find(const std::string& name) const;

    std::string program_;
    std::vector<Flag> flags_;
};

}  // namespace Platform
