/*
 * Runs the application headless on a small board written to a temporary folder, takes its input
 * from a script file and checks what came of it. Run writes the script, parses the arguments as a
 * command line would, and then either returns the refusal or plays the frames. Results are read
 * from the exit status, the error text, the log, the frame count, the state dump and the
 * screenshot. On the board, clicks end up in Probe's label, which makes them visible in the dump.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include <sys/stat.h>
#include <unistd.h>

#include "../Render/RenderTestSupport.h"
#include "Platform/App/Application.h"
#include "Platform/Base/Log.h"
#include "Platform/Core/ComponentRegistry.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Input.h"
#include "Platform/Core/Time.h"
#include "Platform/UI/Text.h"

namespace Platform {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// Counts what reaches it on its label: button clicks by their argument, and Escape presses.
class Probe : public Behaviour {
public:
    void Awake() override {
        // An argument other than "press" counts as a tap, so both buttons can share one method.
        RegisterMessage("Count", [this](const std::string& what) {
            ++(what == "press" ? presses_ : taps_);
            Show();
        });
        Show();
    }
    void Update() override {
        // True for the step in which the key goes down, so an Escape held over several frames
        // counts once.
        if (Input::GetKeyDown("Escape")) {
            ++escapes_;
            Show();
        }
    }

private:
    // Needs a Text on the same object, which the board gives it. The tests compare this line word
    // for word.
    void Show() {
        gameObject().GetComponent<Text>()->text = "press " + std::to_string(presses_) + " tap " +
                                                  std::to_string(taps_) + " Escape " +
                                                  std::to_string(escapes_);
    }
    int presses_ = 0;
    int taps_ = 0;
    int escapes_ = 0;
};

// A 1080 x 1920 screen (one canvas unit a pixel, 100 pixels a world unit) with a sprite under
// the camera, two buttons, a scroll view and a hidden panel.
class InputScriptRun : public ::testing::Test {
protected:
    InputScriptRun() {
        fs::remove_all(root);
        fs::create_directories(root / "Layouts");
        fs::create_directories(root / "Images");
        const std::vector<std::uint8_t> png = Testing::PngBytes(20, 20, {1, 0, 0, 1});
        Write("Images/Red.png", std::string(png.begin(), png.end()));
        // Places count from the screen's centre (540, 960), y up. The camera shows 2 * 9.6 = 19.2
        // units over 1920 pixels, so Star at 1 unit lies at x 640. The button at (-300, -300) is
        // at (240, 1260) from the top left, Tapped at (540, 1500), and the list, 400 tall around y
        // 660, spans 460 to 860. Its content is 1200 tall, so 800 of it can scroll.
        Write("Layouts/Board.json", R"({"objects": [
            {"name": "MainCamera", "position": [0, 0, -10], "components": [
                {"type": "Camera", "orthographicSize": 9.6}]},
            {"name": "Star", "position": [1, 0], "components": [
                {"type": "SpriteRenderer", "sprite": "Images/Red"}]},
            {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
                {"name": "Probe", "components": [
                    {"type": "RectTransform", "anchoredPosition": [0, 800]},
                    {"type": "Text"}, {"type": "Probe"}]},
                {"name": "Panel", "children": [
                    {"name": "btn7", "children": [{"name": "Button", "components": [
                        {"type": "RectTransform", "anchoredPosition": [-300, -300],
                         "sizeDelta": [200, 100]},
                        {"type": "Image", "sprite": "Images/Red"},
                        {"type": "Button", "onClickTarget": "/Canvas/Probe",
                         "onClickMethod": "Count", "onClickArgument": "press"}]}]}]},
                {"name": "Tapped", "components": [
                    {"type": "RectTransform", "anchoredPosition": [0, -540],
                     "sizeDelta": [200, 100]},
                    {"type": "Image"},
                    {"type": "Button", "onClickTarget": "/Canvas/Probe",
                     "onClickMethod": "Count", "onClickArgument": "tap"}]},
                {"name": "List", "components": [
                    {"type": "RectTransform", "anchoredPosition": [0, 300],
                     "sizeDelta": [600, 400]},
                    {"type": "Image"},
                    {"type": "ScrollRect", "content": "/Canvas/List/Content"}],
                 "children": [{"name": "Content", "components": [
                     {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1],
                      "pivot": [0.5, 1], "sizeDelta": [0, 1200], "anchoredPosition": [0, 0]}],
                     "children": [{"name": "Row", "components": [
                         {"type": "RectTransform", "anchorMin": [0.5, 1], "anchorMax": [0.5, 1],
                          "anchoredPosition": [0, -50], "sizeDelta": [500, 100]}]}]}]},
                {"name": "Hidden", "active": false}]}]})");
    }
    ~InputScriptRun() override { fs::remove_all(root); }

    void Write(const std::string& relative, const std::string& text) {
        // Binary, as the PNG goes through here too and its bytes must not be translated.
        std::ofstream(root / relative, std::ios::binary) << text;
    }

    // The exit status of a headless run of the script, or of its refusal; err gets the
    // refusal's message.
    int Run(const std::string& script, std::vector<std::string> more = {}) {
        Write("script.txt", script);
        Application app("tessel", "0.1.0", "Board", root.string());
        // The board names the type Probe, so it has to be registered before the board's objects
        // are built.
        app.OnStart([] { ComponentRegistry::Register<Probe>("Probe"); });
        // The outer function starts the command, the inner one is asked again until it says true.
        // The count is compared with == and kept in the fixture, so it has to be 0 before a run
        // that celebrates; left at 3, it would miss the mark.
        app.AddScriptCommand("celebrate",
                             [this] { return [this] { return ++celebrationPolls == 3; }; });
        std::vector<std::string> arguments = {"--headless",
                                              "--screen",
                                              "1080x1920",
                                              "--input",
                                              (root / "script.txt").string(),
                                              "--data-dir",
                                              (root / "saves").string()};
        // Placed last, so that an --input given here wins over the one above; the tests of
        // unreadable scripts rely on it.
        arguments.insert(arguments.end(), more.begin(), more.end());
        std::ostringstream out;
        std::ostringstream errors;
        // A value means the run ends before it starts, and then err is set. After a run that did
        // start, err still holds the text of an earlier refusal.
        if (std::optional<int> exit = app.ParseArguments(arguments, out, errors)) {
            err = errors.str();
            return *exit;
        }
        return app.Run();
    }

    Json ReadDump(const fs::path& path) {
        std::ifstream file(path);
        return Json::parse(file);
    }

    // Dump paths have no leading slash. The result points into dump, which must outlive it; null
    // means there is no such object.
    static const Json* Object(const Json& dump, const std::string& path) {
        for (const Json& object : dump["objects"]) {
            if (object["path"] == path) {
                return &object;
            }
        }
        return nullptr;
    }

    // Test name and process id keep tests that run side by side in separate folders. The
    // initialiser makes it ready before the constructor's body uses it.
    const fs::path root =
        fs::temp_directory_path() /
        ("tessel-script-" +
         std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
         std::to_string(getpid()));
    std::string err;
    int celebrationPolls = 0;
};

TEST_F(InputScriptRun, TapsDragsAndKeysReachTheSceneAsAFingerWouldAndTheDumpShowsIt) {
    const fs::path dump = root / "dump.json";
    const fs::path shot = root / "shot.png";
    // The tap lands on Tapped's centre, and the drag goes up from y 800 to 500, both inside the
    // list's 460 to 860. btn7/Button is the end of a path, not a full one.
    ASSERT_EQ(Run("# press by path, tap the button below the centre, scroll the list up\n"
                  "press btn7/Button\n"
                  "\n"
                  "tap 540 1500\n"
                  "drag 540 800 540 500 5\n"
                  "key escape\n"
                  "dump " +
                  dump.string() + "\nshot " + shot.string() + "\n"),
              0);
    // The run ends with the script: the first frame, 2 a tap or key, 6 the drag.
    EXPECT_EQ(Time::frameCount(), 1 + 2 + 2 + 6 + 2);

    const Json state = ReadDump(dump);
    EXPECT_EQ(state["scene"], "Board");
    EXPECT_EQ(state["screenSize"], (Json{1080, 1920}));
    const Json* probe = Object(state, "Canvas/Probe");
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ((*probe)["text"], "press 1 tap 1 Escape 1");
    EXPECT_EQ((*probe)["components"], (Json{"RectTransform", "Text", "Probe"}));

    const Json* button = Object(state, "Canvas/Panel/btn7/Button");
    ASSERT_NE(button, nullptr);
    // Compared as a whole object, so an unexpected extra field such as text fails as well. A list
    // of pairs that begin with strings becomes a JSON object, the inner lists arrays.
    EXPECT_EQ(*button, (Json{{"path", "Canvas/Panel/btn7/Button"},
                             {"active", true},
                             {"screen", {240.0, 1260.0}},
                             {"sprite", "Images/Red"},
                             {"components", {"RectTransform", "Image", "Button"}}}));
    const Json* star = Object(state, "Star");
    ASSERT_NE(star, nullptr);
    EXPECT_EQ((*star)["screen"], (Json{640.0, 960.0})) << "through the camera";
    EXPECT_EQ((*star)["sprite"], "Images/Red");
    const Json* hidden = Object(state, "Canvas/Hidden");
    ASSERT_NE(hidden, nullptr);
    EXPECT_EQ((*hidden)["active"], false);
    EXPECT_FALSE(hidden->contains("text") || hidden->contains("sprite"));

    // The row began 50 below the list's top edge (y 460) and went up with the 300-pixel drag.
    const Json* row = Object(state, "Canvas/List/Content/Row");
    ASSERT_NE(row, nullptr);
    // The full 300 would bring the row from 510 to 210; a limit of 260 leaves 50 pixels of play.
    EXPECT_LT((*row)["screen"][1].get<double>(), 510.0 - 250.0);

    SDL_Surface* picture = IMG_Load(shot.string().c_str());
    ASSERT_NE(picture, nullptr) << IMG_GetError();
    EXPECT_EQ(picture->w, 1080);
    EXPECT_EQ(picture->h, 1920);
    SDL_FreeSurface(picture);
}

TEST_F(InputScriptRun, BadLinesStopTheRunBeforeItStartsNamingFileAndLine) {
    const struct {
        std::string line;
        std::string problem;
    } cases[] = {
        {"wait", "expected \"wait K\""},
        {"wait -1", "expected \"wait K\""},
        {"tap 10", "expected \"tap X Y\""},
        {"tap 10 y", "expected \"tap X Y\""},
        {"tap 1081 10", "(1081, 10) is outside the 1080x1920 screen"},
        {"drag 1 1 2 2 0", "expected \"drag X1 Y1 X2 Y2 K\""},
        {"press", "expected \"press PATH\""},
        {"shot", "expected \"shot FILE\""},
        {"key Nokey", "unknown key \"Nokey\" (SDL key names, such as Escape)"},
        {"quit now", "quit takes no arguments"},
        {"autoplay", "unknown command \"autoplay\""},
        {"Tap 1 1", "unknown command \"Tap\""},
        {"\f", "control character 0x0C in the line"},
        {" \v ", "control character 0x0B in the line"},
        {"wait\f1", "control character 0x0C in the line"},
        {"tap 1\r1", "control character 0x0D in the line"},
    };
    for (const auto& bad : cases) {
        // The comment and the empty line count too, so the bad line is the fourth, as in the :4:
        // below. The lines around it are valid, so the message must be about it.
        EXPECT_EQ(Run("wait 1\n  # fine\n\n" + bad.line + "\nwait 1\n"), Application::ExitUsage)
            << bad.line;
        EXPECT_EQ(err, "tessel: " + (root / "script.txt").string() + ":4: " + bad.problem + "\n");
    }
    // The counterpart that must pass: a key name with a space in it, and the corner (1080, 1920),
    // which is still on the screen while x 1081 above is not.
    EXPECT_EQ(Run("celebrate\nkey Left Shift\ntap 1080 1920\n"), 0) << err;
    EXPECT_EQ(Run("", {"--input", (root / "absent.txt").string()}), Application::ExitUsage);
    EXPECT_EQ(err, "tessel: cannot read the input script " + (root / "absent.txt").string() +
                       ": no such file\n");
    // A folder opens like a file and fails at its first read.
    EXPECT_EQ(Run("", {"--input", root.string()}), Application::ExitUsage);
    EXPECT_TRUE(err.starts_with("tessel: cannot read the input script " + root.string() + ": "))
        << err;
    // A device would be read without end and a pipe would wait for a writer at its open.
    const std::string pipe = (root / "pipe").string();
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::string large = (root / "large.txt").string();
    // 8 bytes over 1 MiB, and otherwise a valid script of one long comment and a wait, so it is
    // the size alone that is refused.
    std::ofstream(large) << std::string(1024 * 1024, '#') << "\nwait 1\n";
    for (const std::string& path : {std::string("/dev/zero"), pipe, large}) {
        EXPECT_EQ(Run("", {"--input", path}), Application::ExitUsage) << path;
        EXPECT_TRUE(err.starts_with("tessel: cannot read the input script " + path +
                                    ": a script is a regular file of at most 1 MiB ("))
            << err;
    }
}

// Hidden is on the board but inactive, so the search passes over it. That shows when the line is
// played, not when the script is read: the status is ExitFailure rather than ExitUsage, and the
// dump on the next line is not written.
TEST_F(InputScriptRun, APressOfAMissingObjectFailsTheRunAtItsLine) {
    LogCapture log;
    const fs::path dump = root / "dump.json";
    EXPECT_EQ(Run("wait 1\npress Hidden\ndump " + dump.string() + "\n"), Application::ExitFailure);
    EXPECT_TRUE(log.Contains((root / "script.txt").string() +
                             ":2: no active object's path ends with \"Hidden\""))
        << ::testing::PrintToString(log.Lines());
    EXPECT_FALSE(fs::exists(dump));
}

// The run takes the larger of the script's length and --frames: wait 5 is 1 + 5 = 6 frames, 40
// when 40 are asked for, and wait 50 still gets its 51. The quit after 1 + 2 = 3 frames drops the
// wait 100 and the 40 alike.
TEST_F(InputScriptRun, TheRunLastsForTheScriptAndTheFramesAskedForAndQuitEndsItAtOnce) {
    const struct {
        std::string script;
        std::vector<std::string> more;
        int frames;
    } cases[] = {
        {"wait 5\n", {}, 6},
        {"wait 5\n", {"--frames", "40"}, 40},
        {"wait 50\n", {"--frames", "40"}, 51},
        {"wait 2\nquit\nwait 100\n", {"--frames", "40"}, 3},
        {"celebrate\n", {}, 3},  // asked before frames 2, 3 and 4: over at the third
    };
    for (const auto& run : cases) {
        celebrationPolls = 0;
        EXPECT_EQ(Run(run.script, run.more), 0) << run.script;
        EXPECT_EQ(Time::frameCount(), run.frames) << run.script;
    }
}

}  // namespace
}  // namespace Platform
