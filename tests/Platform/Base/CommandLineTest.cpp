/*
 * Parses argument lists with a small set of options and compares both the problem reported and
 * what the handlers had received by then. Handlers run as their arguments are reached, so those
 * before a problem have already taken effect and those after it never run.
 */
#include "Platform/Base/CommandLine.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace Platform {
namespace {

TEST(CommandLine, TakesFlagsAndValuesOrStopsAtTheFirstProblemSayingWhat) {
    struct Case {
        std::vector<std::string> arguments;
        std::optional<std::string> problem;
        std::string seen;  // what the handlers were given, in order
    };
    // A value starts after the first "=", so "--data=a=b" gives "a=b", and "--data=" gives an
    // empty value instead of a missing one.
    const Case cases[] = {
        {{}, std::nullopt, ""},
        {{"--quiet", "--data", "d", "--count=3"}, std::nullopt, "quiet data=d count=3"},
        {{"--data=a=b"}, std::nullopt, "data=a=b"},
        {{"--data="}, std::nullopt, "data="},
        {{"--data"}, "--data needs a value DIR", ""},
        {{"--count", "x", "--quiet"}, "--count x: not a count", ""},
        {{"--quiet=1"}, "--quiet takes no value", ""},
        {{"--loud"}, "unknown option --loud", ""},
        {{"-q"}, "unknown option -q", ""},
        {{"--quiet", "extra"}, "unexpected argument \"extra\"", "quiet"},
    };
    for (const Case& c : cases) {
        std::string seen;
        const auto note = [&seen](const std::string& what) {
            seen += (seen.empty() ? "" : " ") + what;
        };
        CommandLine flags("tool");
        flags.AddSwitch("--quiet", "say less", [&] { note("quiet"); });
        flags.AddValue("--data", "DIR", "the folder", [&](const std::string& value) {
            note("data=" + value);
            return std::string();
        });
        // A handler accepts a value by returning an empty string; other text becomes the problem,
        // prefixed with the option and value, as in "--count x: not a count".
        flags.AddValue("--count", "N", "how many", [&](const std::string& value) -> std::string {
            if (!CommandLine::ParseInt(value, 0, 9)) {
                return "not a count";
            }
            note("count=" + value);
            return "";
        });
        EXPECT_EQ(flags.Parse(c.arguments), c.problem) << testing::PrintToString(c.arguments);
        EXPECT_EQ(seen, c.seen) << testing::PrintToString(c.arguments);
    }
}

}  // namespace
}  // namespace Platform
