/*
 * Runs whole applications inside the test process, on a small data folder in the temporary
 * directory, and checks the exit code, the log, the screenshot and the files they leave. Run
 * builds an Application, adds the optional start and exit actions, points it at the test's own
 * `saves` folder, parses the arguments and plays. Runs within one test share that folder, which
 * the tests of log files and leftovers build on. A LogCapture has to exist before the Run whose
 * lines it should hold.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include <unistd.h>

#include "../Render/RenderTestSupport.h"
#include "Platform/App/Application.h"
#include "Platform/Assets/DataFolderLock.h"
#include "Platform/Assets/FileError.h"
#include "Platform/Base/Log.h"
#include "Platform/Core/Time.h"

namespace Platform {
namespace {

namespace fs = std::filesystem;

// A packaged data folder with one scene: a camera on a grey background and a red square in the
// middle of the screen.
class ApplicationRun : public ::testing::Test {
protected:
    ApplicationRun() {
        // A killed process leaves its folder behind, and its id can come round again, so the
        // folder is emptied before use.
        fs::remove_all(root);
        fs::create_directories(root / "Layouts");
        fs::create_directories(root / "Images");
        Write("Layouts/Shot.json", R"({"objects": [
            {"name": "MainCamera", "position": [0, 0, -10], "components": [
                {"type": "Camera", "orthographicSize": 0.6, "backgroundColor": "#808080"}]},
            {"name": "Square", "components": [
                {"type": "SpriteRenderer", "sprite": "Images/Red"}]}]})");
        const std::vector<std::uint8_t> png = Testing::PngBytes(20, 20, {1, 0, 0, 1});
        Write("Images/Red.png", std::string(png.begin(), png.end()));
    }
    ~ApplicationRun() override { fs::remove_all(root); }

    void Write(const std::string& relative, const std::string& text) {
        // Binary mode keeps the PNG's bytes as they are. The stream creates no folders, so the
        // parent has to exist before the call.
        std::ofstream(root / relative, std::ios::binary) << text;
    }

    int Run(std::vector<std::string> arguments, std::function<void()> start = {},
            std::function<bool()> exit = {}) {
        Application app("tessel", "0.1.0", "Shot", root.string());
        // Tells the application which names are the game's own files. The test of a folder in use
        // depends on it: the leftover of mapinfo1.txt is cleared away, while notes.tmp stays.
        app.SetDataFiles([](std::string_view name) { return name.starts_with("mapinfo"); });
        if (start) {
            app.OnStart(std::move(start));
        }
        if (exit) {
            app.OnExit(std::move(exit));
        }
        // Each test saves into a folder of its own, so tests that run side by side do not meet at
        // the same data folder lock.
        arguments.insert(arguments.end(), {"--data-dir", (root / "saves").string()});
        std::ostringstream out;
        std::ostringstream err;
        // A code at this point means that the command line itself was refused and nothing ran,
        // which no test here intends. An unknown scene is found out later, by app.Run, and so
        // comes back as ExitUsage without this failure. The name hides the parameter `exit`, which
        // has been handed to the app by now.
        if (std::optional<int> exit = app.ParseArguments(arguments, out, err)) {
            ADD_FAILURE() << err.str();
            return *exit;
        }
        return app.Run();
    }

    // One folder per test and process: ctest runs tests side by side.
    const fs::path root =
        fs::temp_directory_path() /
        ("tessel-run-" +
         std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
         std::to_string(getpid()));
    // Has to stay declared after `root`: members are initialised in the order of their
    // declaration, and this one reads it.
    const fs::path shot = root / "shot.png";
};

TEST_F(ApplicationRun, ScreenshotRendersTheSceneOffscreenAtTheScreenSize) {
    ASSERT_EQ(Run({"--screenshot", shot.string(), "--screen", "60x120"}), 0);
    SDL_Surface* loaded = IMG_Load(shot.string().c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // Brings the picture to four bytes a pixel in the order red, green, blue, alpha, whatever
    // format the loader chose, so that the colours below can be compared.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    EXPECT_EQ(rgba->w, 60);
    EXPECT_EQ(rgba->h, 120);
    // Copied before the surface that owns the pixels is freed. A row of 60 pixels takes 240 bytes,
    // so the whole picture is 240 * 120 = 28800 bytes.
    const std::vector<std::uint8_t> pixels(
        static_cast<std::uint8_t*>(rgba->pixels),
        static_cast<std::uint8_t*>(rgba->pixels) + rgba->pitch * rgba->h);
    SDL_FreeSurface(rgba);
    // 120 pixels show 1.2 units: the 0.2-unit square is 20 pixels wide at the centre.
    EXPECT_EQ(Testing::PixelAt(pixels, 60, 120, 30, 60), (Testing::Rgba{255, 0, 0, 255}));
    // 15 rows from the centre, where the square reaches only 10, so this is the background:
    // #808080 is 128 in each channel.
    EXPECT_EQ(Testing::PixelAt(pixels, 60, 120, 30, 75), (Testing::Rgba{128, 128, 128, 255}));
}

TEST_F(ApplicationRun, AFirstSceneThatCannotLoadFailsTheRunWithItsReason) {
    // The text breaks off inside the list, so the scene exists but cannot be read. That is a
    // failure of the run, whereas a scene that does not exist is a bad value with another exit
    // code.
    Write("Layouts/Broken.json", "{\"objects\": [");
    LogCapture log;
    EXPECT_EQ(Run({"--scene", "Broken", "--screenshot", shot.string()}), Application::ExitFailure);
    EXPECT_FALSE(log.Lines().empty());
    EXPECT_TRUE(log.Lines().front().starts_with("cannot load scene Broken: "))
        << ::testing::PrintToString(log.Lines());
    EXPECT_FALSE(fs::exists(shot));
}

TEST_F(ApplicationRun, ASceneNotInThePackageIsABadValue) {
    LogCapture log;
    EXPECT_EQ(Run({"--scene", "Nowhere", "--screenshot", shot.string()}), Application::ExitUsage);
    EXPECT_TRUE(log.Contains("--scene: there is no scene named \"Nowhere\""))
        << ::testing::PrintToString(log.Lines());
    EXPECT_FALSE(fs::exists(shot));
}

TEST_F(ApplicationRun, AnExitActionThatFailsFailsTheRunAfterEveryActionRan) {
    int ran = 0;
    const auto count = [&ran] {
        ++ran;
        return true;
    };
    // Each Run has a new Application, so an action given to one is not called again by the next:
    // the count is 1 after this run and 2 after the second, whose action counts before it returns
    // false.
    EXPECT_EQ(Run({"--headless", "--frames", "2"}, {}, count), 0);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(Run({"--headless", "--frames", "2"}, {},
                  [&] {
                      ++ran;
                      return false;
                  }),
              Application::ExitFailure);
    EXPECT_EQ(ran, 2);
}

TEST_F(ApplicationRun, MissingPackagedDataFailsTheRunClearly) {
    LogCapture log;
    EXPECT_EQ(Run({"--assets", (root / "absent").string(), "--headless", "--frames", "1"}),
              Application::ExitFailure);
    ASSERT_FALSE(log.Lines().empty());
    EXPECT_NE(log.Lines().front().find("cannot read the packaged data"), std::string::npos);
}

TEST_F(ApplicationRun, TheTerminalShowsWarningsAndErrorsAndTheLogFilesKeepEverythingOfTheLastRuns) {
    // A file that is not there reads as an empty text, so a missing log shows up as a mismatch.
    auto logText = [this](const std::string& file) {
        std::ifstream log(root / "saves" / file);
        return std::string(std::istreambuf_iterator<char>(log), std::istreambuf_iterator<char>());
    };
    const std::string saved = "screenshot saved to " + shot.string() + "\n";
    // Four runs for three kept files. The last run, number 3, ends up in tessel.log, number 2 in
    // tessel.1.log and number 1 in tessel.2.log, while the log of number 0 is dropped. The last
    // one fails on purpose, so that its log can be told from the older ones.
    for (int run = 0; run < 4; ++run) {
        ::testing::internal::CaptureStderr();
        ASSERT_EQ(Run({"--screenshot", shot.string(), "--scene", run == 3 ? "Nowhere" : "Shot"}),
                  run == 3 ? Application::ExitUsage : 0);
        const std::string terminal = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(terminal,
                  run == 3 ? "error: --scene: there is no scene named \"Nowhere\"\n" : "");
    }
    EXPECT_EQ(logText("tessel.log"), "error: --scene: there is no scene named \"Nowhere\"\n");
    EXPECT_EQ(logText("tessel.1.log"), saved);
    EXPECT_EQ(logText("tessel.2.log"), saved);
    EXPECT_FALSE(fs::exists(root / "saves" / "tessel.3.log"));

    ::testing::internal::CaptureStderr();
    // With --verbose the terminal gets the line about the saved screenshot as well, and the log
    // file holds the same as without it.
    ASSERT_EQ(Run({"--screenshot", shot.string(), "--verbose"}), 0);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), saved);
    EXPECT_EQ(logText("tessel.log"), saved);
}

// Matches any part of a line, so a case can give just the telling words of a longer message.
bool Mentions(const LogCapture& log, std::string_view text) {
    // Kept in one local list, since begin and end have to come from the same container.
    const auto lines = log.Lines();
    return std::any_of(lines.begin(), lines.end(), [text](const std::string& line) {
        return line.find(text) != std::string::npos;
    });
}

// The order of the names is whatever the file system gives, so compare the count or sort them
// first.
std::vector<std::string> FilesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    return names;
}

TEST_F(ApplicationRun, ASecondGameOnAFolderInUseIsTurnedAwayBeforeTouchingIt) {
    const fs::path saves = root / "saves";
    // Needed ahead of the first run, because both the files and the lock below go into this
    // folder.
    fs::create_directories(saves);
    Write("saves/mapinfo1.txt.tmp-a1b2c3", "left by a crash");
    Write("saves/notes.tmp", "the player's own");
    {
        // Held to the end of this block, so the Run inside meets a folder in use and the Run after
        // it finds the folder free.
        const DataFolderLock firstGame(saves.string());
        LogCapture log;
        EXPECT_EQ(Run({"--headless", "--frames", "1"}), Application::ExitFailure);
        EXPECT_TRUE(log.Contains("cannot use the data folder: the data folder " + saves.string() +
                                 " is in use by another running game; close it first, or give "
                                 "this one its own folder with --data-dir"))
            << ::testing::PrintToString(log.Lines());
        // Still just the two files written above: the refused run has neither started a log there
        // nor cleared the leftover.
        EXPECT_EQ(FilesIn(saves).size(), 2u);
        // Tries the lock once more, because the refused run must not have released the first
        // game's hold on its way out.
        EXPECT_THROW(DataFolderLock{saves.string()}, DataFolderInUseError);
    }
    EXPECT_EQ(Run({"--headless", "--frames", "1"}), 0);
    EXPECT_FALSE(fs::exists(saves / "mapinfo1.txt.tmp-a1b2c3")) << "the crash's leftover goes";
    EXPECT_TRUE(fs::exists(saves / "notes.tmp")) << "no file of the game";
    // The constructor would throw if the finished run still held the folder.
    const DataFolderLock nextGame(saves.string());
}

TEST_F(ApplicationRun, AHeadlessRunStopsCleanlyOnSigintAndSigterm) {
    for (const int signal : {SIGINT, SIGTERM}) {
        LogCapture log;
        // The signal is raised by the start action, so the handlers have to be installed before
        // start actions run. Otherwise the default action would end the whole test process. With
        // so many frames asked for, only the signal can end the run this early.
        EXPECT_EQ(Run({"--headless", "--frames", "100000000"}, [signal] { std::raise(signal); }),
                  Application::ExitSignalBase + signal);
        EXPECT_LT(Time::frameCount(), 5);
        EXPECT_TRUE(log.Contains(signal == SIGINT ? "stopped by SIGINT" : "stopped by SIGTERM"));
    }
    EXPECT_EQ(Run({"--headless", "--frames", "3"}), 0) << "the next run is not stopped";
}

TEST_F(ApplicationRun, FailuresSayWhatIsWrongInPlainWords) {
    // Begins with the mark of a zip entry, so the file passes for an archive until its contents
    // are read.
    Write("damaged.zip", "PK\x03\x04 not really an archive");
    struct Case {
        std::vector<std::string> arguments;
        std::function<void()> start;
        // Null where the case expects no particular message. The number of frames is checked
        // instead.
        const char* says;
    };
    // An exception from a start action does not leave Run: its text is logged behind "cannot start
    // tessel: " and the run fails. In the last case the action throws nothing but marks the run as
    // failed, and fewer than 5 of its 1000 frames may be played.
    const Case cases[] = {
        {{"--assets", (root / "damaged.zip").string(), "--headless", "--frames", "1"},
         {},
         "it is neither a folder nor a readable .zip archive (the archive may be damaged)"},
        {{"--headless", "--frames", "1"},
         [] { throw std::runtime_error("the disk is full"); },
         "cannot start tessel: the disk is full"},
        {{"--headless", "--frames", "1000"}, [] { Application::FailHeadlessRun(); }, nullptr},
    };
    for (const Case& c : cases) {
        LogCapture log;
        EXPECT_EQ(Run(c.arguments, c.start), Application::ExitFailure);
        if (c.says != nullptr) {
            EXPECT_TRUE(Mentions(log, c.says)) << ::testing::PrintToString(log.Lines());
        } else {
            EXPECT_LT(Time::frameCount(), 5) << "a failed headless run stops at once";
        }
    }
}

TEST_F(ApplicationRun, HeadlessRunsTheFramesAndExits) {
    EXPECT_EQ(Run({"--headless", "--frames", "3"}), 0);
    // The count can still be read after Run has returned, and it covers this run alone, even if
    // others came before it in the same process.
    EXPECT_EQ(Time::frameCount(), 3);
}

}  // namespace
}  // namespace Platform
