/*
 * Feeds command lines to Application::ParseArguments and checks the exit code, the two output
 * streams and the options that come out, without starting a run. Parse collects the code and both
 * texts in a Parsed, while the options are read from the Application itself. Every parse gets an
 * Application of its own from MakeApp, so no option carries over from one to the next. Flags that
 * belong to the game have to be added before the parse, and then share the help text and error
 * format of the built-in ones.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "Platform/App/Application.h"

namespace Platform {
namespace {

struct Parsed {
    // Empty when the arguments were good and the run may go ahead, 0 after --help or --version,
    // and ExitUsage after a bad command line.
    std::optional<int> exit;
    std::string out;
    std::string err;
};

// Takes the app by reference because the caller reads the parsed options from it afterwards.
Parsed Parse(Application& app, const std::vector<std::string>& arguments) {
    std::ostringstream out;
    std::ostringstream err;
    Parsed parsed;
    parsed.exit = app.ParseArguments(arguments, out, err);
    parsed.out = out.str();
    parsed.err = err.str();
    return parsed;
}

// The first two texts make up the --version line, and the third is the scene played when no
// --scene is given.
Application MakeApp() {
    return Application("tessel", "0.1.0", "Demo", "data");
}

TEST(ApplicationFlags, GoodValuesReachTheOptions) {
    Application app = MakeApp();
    // Values are given in both accepted forms, as the next argument and, for --window, behind an
    // equals sign.
    const Parsed parsed =
        Parse(app, {"--screen", "720x1280", "--window=360x640", "--data-dir", "saves", "--lang",
                    "en", "--assets", "data.zip", "--scene", "GameScene", "--headless", "--frames",
                    "12", "--screenshot", "shot.png"});
    // Has to be empty, not 0: a code of 0 would also mean that the program ends here.
    ASSERT_EQ(parsed.exit, std::nullopt) << parsed.err;
    const ApplicationOptions& o = app.options();
    EXPECT_EQ(o.screenWidth, 720);
    EXPECT_EQ(o.screenHeight, 1280);
    EXPECT_EQ(o.window, (std::pair<int, int>{360, 640}));
    EXPECT_EQ(o.dataDir, "saves");
    EXPECT_EQ(o.language, "en");
    EXPECT_EQ(o.assets, "data.zip");
    EXPECT_EQ(o.scene, "GameScene");
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 12);
    EXPECT_EQ(o.screenshot, "shot.png");
}

TEST(ApplicationFlags, DefaultsAreThePhoneScreenAndTheGamesFirstScene) {
    Application app = MakeApp();
    ASSERT_EQ(Parse(app, {}).exit, std::nullopt);
    EXPECT_EQ(app.options().screenWidth, 1080);
    EXPECT_EQ(app.options().screenHeight, 2340);
    EXPECT_EQ(app.options().scene, "Demo");
    EXPECT_FALSE(app.options().window.has_value());
    EXPECT_FALSE(app.options().frames.has_value());
}

TEST(ApplicationFlags, AScreenOnItsSideIsPlayedUprightInADisplayOfTheShapeAsked) {
    struct Case {
        std::vector<std::string> arguments;
        std::pair<int, int> screen;
        std::optional<std::pair<int, int>> display;
    };
    // A screen wider than it is high keeps its height and gets the width of the same shape stood
    // upright: 1080 * 1080 / 2340 = 498.46, so 498 x 1080. The size asked for becomes the display.
    // A screen that is already upright leaves the display empty.
    const Case cases[] = {
        {{"--screen", "2340x1080"}, {498, 1080}, std::pair{2340, 1080}},
        {{"--screen", "1080x2340"}, {1080, 2340}, std::nullopt},
        // The last --screen is the one played, with its own display.
        {{"--screen", "2340x1080", "--screen", "1080x1920"}, {1080, 1920}, std::nullopt},
    };
    for (const Case& c : cases) {
        Application app = MakeApp();
        ASSERT_EQ(Parse(app, c.arguments).exit, std::nullopt);
        const ApplicationOptions& o = app.options();
        EXPECT_EQ(std::pair(o.screenWidth, o.screenHeight), c.screen) << c.arguments.back();
        EXPECT_EQ(o.display, c.display) << c.arguments.back();
    }
}

TEST(ApplicationFlags, BadCommandLinesExitWithTwoAndSayWhatWasWrong) {
    struct Case {
        std::vector<std::string> arguments;
        std::string mentions;
    };
    // Each text is a part of the expected message. Where it holds just the flag and its value, the
    // reason given after them is left open. The sizes cover a missing part, a zero, a negative
    // number, a third part and a number that is too large. 99999999999999 does not fit in a 32-bit
    // int, so it has to be refused while it is being read. An empty scene name counts as a bad
    // value, not as a missing one.
    const Case cases[] = {
        {{"--fullscreen"}, "unknown option --fullscreen"},
        {{"level3"}, "unexpected argument \"level3\""},
        {{"--screen"}, "--screen needs a value WxH"},
        {{"--screen", "1080"}, "--screen 1080: expected WIDTHxHEIGHT"},
        {{"--screen", "0x2340"}, "--screen 0x2340"},
        {{"--screen", "-5x10"}, "--screen -5x10"},
        {{"--screen", "1080x2340x3"}, "--screen 1080x2340x3"},
        {{"--window", "99999x100"}, "--window 99999x100"},
        {{"--frames", "0"}, "--frames 0: expected a whole number from 1"},
        {{"--frames", "ten"}, "--frames ten"},
        {{"--frames", "99999999999999"}, "--frames 99999999999999"},
        {{"--headless=yes"}, "--headless takes no value"},
        {{"--scene", ""}, "--scene : expected a scene name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.front());
        Application app = MakeApp();
        const Parsed parsed = Parse(app, c.arguments);
        EXPECT_EQ(parsed.exit, Application::ExitUsage);
        EXPECT_NE(parsed.err.find(c.mentions), std::string::npos) << parsed.err;
        EXPECT_NE(parsed.err.find("--help"), std::string::npos) << "points to the help";
        // Errors belong on the error stream alone, so that output piped elsewhere stays free of
        // them.
        EXPECT_TRUE(parsed.out.empty());
    }
}

TEST(ApplicationFlags, HelpAndVersionExitAtOnceOnStandardOutput) {
    Application app = MakeApp();
    // Added before the parse so that the help has to list it too, as the flag's name followed by
    // its placeholder: "--level N".
    app.AddFlag("--level", "N", "start at level N", [](const std::string&) { return ""; });
    const Parsed help = Parse(app, {"--help"});
    EXPECT_EQ(help.exit, 0);
    for (const char* flag : {"--screen WxH", "--window WxH", "--data-dir DIR", "--lang CODE",
                             "--headless", "--frames K", "--screenshot FILE", "--scene NAME",
                             "--assets PATH", "--version", "--level N"}) {
        EXPECT_NE(help.out.find(flag), std::string::npos) << flag;
    }
    Application other = MakeApp();
    const Parsed version = Parse(other, {"--version"});
    EXPECT_EQ(version.exit, 0);
    EXPECT_EQ(version.out, "tessel 0.1.0\n");
}

TEST(ApplicationFlags, TheGameAddsItsOwnFlagsWithTheirOwnChecks) {
    Application app = MakeApp();
    int level = 0;
    bool autoplay = false;
    // The returned text is the complaint, and an empty one accepts the value. For "7" the number
    // is found, so level becomes 7 and the result is "". The lambdas hold references to level and
    // autoplay, which therefore have to outlive the parse.
    app.AddFlag("--level", "N", "start at level N", [&](const std::string& value) {
        const auto number = CommandLine::ParseInt(value, 1, 90);
        level = number.value_or(0);
        return number ? "" : "expected a level from 1 to 90";
    });
    app.AddSwitch("--autoplay", "play by itself", [&] { autoplay = true; });
    EXPECT_EQ(Parse(app, {"--level", "7", "--autoplay"}).exit, std::nullopt);
    EXPECT_EQ(level, 7);
    EXPECT_TRUE(autoplay);

    Application bad = MakeApp();
    // This flag refuses whatever it is given, which shows how a complaint is reported: behind the
    // flag and its value, with the usage exit code.
    bad.AddFlag("--level", "N", "start at level N",
                [](const std::string&) { return "expected a level from 1 to 90"; });
    const Parsed parsed = Parse(bad, {"--level", "91"});
    EXPECT_EQ(parsed.exit, Application::ExitUsage);
    EXPECT_NE(parsed.err.find("--level 91: expected a level from 1 to 90"), std::string::npos);
}

}  // namespace
}  // namespace Platform
