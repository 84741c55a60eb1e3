/*
 * Checks how the HTTP module is found and loaded: the loader tries candidate paths and posts
 * through the first that loads; with none, a post answers status 0 and a reason. A LogCapture made
 * before the loader shows what is logged as an error. The posts go to a closed port, so a loaded
 * module fails too, and the body tells the two failures apart.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Platform/Assets/TemporaryFolder.h"
#include "Platform/Base/Log.h"
#include "Platform/Host/HttpPostLoader.h"

namespace Platform {
namespace {

using testing::HasSubstr;
using testing::Not;

// Nothing listens on port 1 of the loopback interface: a post there fails at once.
constexpr const char* ClosedOrigin = "http://127.0.0.1:1";

TEST(HttpPostLoader, AModuleThatCannotBeLoadedFailsEveryPostAndIsReportedOnce) {
    Testing::TemporaryFolder folder;
    struct Case {
        const char* name;
        std::vector<std::string> candidates;
        const char* reason;
    };
    const Case cases[] = {
        {"no file", {folder / "missing.so"}, "no module at "},
        {"not a library", {folder.Write("text.so", "not a shared object")}, "text.so"},
    };
    for (const Case& c : cases) {
        LogCapture capture(LogLevel::Error);
        HttpPostLoader loader(c.candidates);
        // The second post must give the same full reason, though the log gets one line for both.
        for (int post = 0; post < 2; ++post) {
            const HttpPost::Reply reply =
                loader.Post(ClosedOrigin, "/adstatus", {}, {.timeoutSeconds = 1.0});
            EXPECT_EQ(reply.status, 0) << c.name;
            EXPECT_THAT(reply.body, HasSubstr("the HTTP module cannot be loaded")) << c.name;
            EXPECT_THAT(reply.body, HasSubstr(c.reason)) << c.name;
        }
        ASSERT_EQ(capture.Lines().size(), 1u) << c.name;
        EXPECT_THAT(capture.Lines()[0], HasSubstr("every post to a server fails")) << c.name;
    }
}

TEST(HttpPostLoader, TheFirstCandidateThatLoadsServes) {
    Testing::TemporaryFolder folder;
    LogCapture capture(LogLevel::Error);
    HttpPostLoader loader({folder / "missing.so", TESSEL_HTTP_MODULE_BUILT});
    const HttpPost::Reply reply = loader.Post(
        ClosedOrigin, "/adstatus", {{"adstype", "1"}, {"openid", "玩家"}}, {.timeoutSeconds = 1.0});
    EXPECT_EQ(reply.status, 0);
    EXPECT_FALSE(reply.body.empty()) << "no answer needs its reason";
    // Status 0 comes back in either failure; the absence of this text shows that the module was
    // loaded and tried the post.
    EXPECT_THAT(reply.body, Not(HasSubstr("cannot be loaded")));
    // A candidate that is passed over is no error once a later one loads.
    EXPECT_TRUE(capture.Lines().empty());
}

TEST(HttpPostLoader, OnlyAProgramInsideTheBuildTreeLoadsTheBuildsModule) {
    const std::filesystem::path build =
        std::filesystem::path(TESSEL_HTTP_MODULE_BUILT).parent_path();
    using testing::Contains;
    EXPECT_THAT(HttpPostLoader::ProgramCandidates(build / "tests/"),
                Contains(std::string(TESSEL_HTTP_MODULE_BUILT)));
    EXPECT_THAT(HttpPostLoader::ProgramCandidates(build),
                Contains(std::string(TESSEL_HTTP_MODULE_BUILT)));
    // The second is a sibling of the build folder. The third begins with the build's path but
    // leaves it through "..", so comparing the text of the paths is not enough.
    for (const std::filesystem::path& elsewhere :
         {std::filesystem::path("/usr/bin/"), build.parent_path() / "other/",
          build / "../outside/"}) {
        const std::vector<std::string> candidates = HttpPostLoader::ProgramCandidates(elsewhere);
        EXPECT_THAT(candidates, Not(Contains(std::string(TESSEL_HTTP_MODULE_BUILT)))) << elsewhere;
        EXPECT_EQ(candidates.size(), 2u)
            << elsewhere << ": beside it, and where an install puts it";
    }
}

}  // namespace
}  // namespace Platform
