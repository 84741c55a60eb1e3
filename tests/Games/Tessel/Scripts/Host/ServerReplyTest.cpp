#include "Games/Tessel/Scripts/Host/ServerReply.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Platform/Base/Log.h"

namespace TesselGame {
namespace {

TEST(ServerReply, ReadsTextsAndWholeNumbersOrSaysWhatIsWrong) {
    struct Case {
        const char* reply;
        const char* path;
        bool number;
        const char* value;  // the text, or the number's digits; null when it throws
        const char* error;
    };
    const Case cases[] = {
        {R"({"response": {"msg": "小明"}})", "response.msg", false, "小明", ""},
        {R"({"response": {"showads": 1}})", "response.showads", true, "1", ""},
        {R"({"response": {"showads": -2}})", "response.showads", true, "-2", ""},
        {R"({"response": {"showads": "7"}})", "response.showads", true, "7", ""},
        {R"({"response": {"msg": "x"}})", "response.showads", true, nullptr,
         "the reply has no response.showads"},
        {R"({"response": {"showads": 1}})", "response.msg", false, nullptr,
         "the reply has no response.msg"},
        {R"({"response": {"showads": 1.0}})", "response.showads", true, nullptr,
         "response.showads is no whole number: 1.0"},
        {R"({"response": {"showads": "1 "}})", "response.showads", true, nullptr,
         "response.showads is no whole number: 1 "},
        {R"({"response": {"showads": ""}})", "response.showads", true, nullptr,
         "response.showads is no whole number: "},
        {"<html>502</html>", "response.msg", false, nullptr, "the reply is no JSON"},
        {"[1]", "response.msg", false, nullptr, "the reply is no JSON object"},
    };
    for (const Case& c : cases) {
        const auto read = [&c] {
            const ServerReply reply(c.reply);
            return c.number ? std::to_string(reply.WholeNumber(c.path)) : reply.Text(c.path);
        };
        if (c.value != nullptr) {
            EXPECT_EQ(read(), c.value) << c.reply;
            continue;
        }
        try {
            read();
            ADD_FAILURE() << c.reply << " read " << c.path;
        } catch (const std::invalid_argument& error) {
            EXPECT_TRUE(std::string(error.what()).starts_with(c.error))
                << c.reply << ": " << error.what();
        }
    }
}

TEST(ServerReply, ReadLogsTheReplyAndAnyFaultUnderTheCallersWords) {
    struct Case {
        const char* reply;
        bool useThrows;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {R"({"msg": "ok"})", false, {R"(request success:{"msg": "ok"})", "used ok"}},
        {R"({"msg": "ok"})",
         true,
         {R"(request success:{"msg": "ok"})", "the test reply is not read: the reply has no nope"}},
        {"{", false, {"request success:{", "the test reply is not read: the reply is no JSON"}},
    };
    for (const Case& c : cases) {
        Platform::LogCapture log(Platform::LogLevel::Info);
        ServerReply::Read(c.reply, "the test reply is not read", [&c](const ServerReply& reply) {
            Platform::Log::Info("used " + reply.Text(c.useThrows ? "nope" : "msg"));
        });
        const std::vector<std::string> lines = log.Lines();
        ASSERT_EQ(lines.size(), c.lines.size()) << c.reply;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_TRUE(lines[i].starts_with(c.lines[i])) << lines[i];
        }
    }
}

}  // namespace
}  // namespace TesselGame
