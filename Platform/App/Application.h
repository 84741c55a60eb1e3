#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/App/ApplicationOptions.h"
#include "Platform/App/InputScript.h"
#include "Platform/App/ScriptPlayer.h"
#include "Platform/Base/CommandLine.h"
#include "Platform/Base/LogFile.h"

namespace Platform {

class DataFolderLock;
class FrameLoop;

// The program around the scene engine: reads the flags, mounts the packaged data, opens the
// window (or none), runs the frame loop and leaves with an exit code: 0 done, 1 a failure
// (logged), 2 a bad command line, 128 + the signal for a headless run stopped by SIGINT or
// SIGTERM. The writable folder is held for the whole run: a second game on the same folder
// fails at once, before it reads or writes anything there. During a run the terminal shows
// warnings and errors only (everything with --verbose); the whole log goes to PROGRAM.log in the
// data folder, beside the logs of the two runs before (LogFile).
class Application {
public:
    // Half a second at the fixed step: long enough for a popup to finish opening.
    static constexpr int ScreenshotFrames = 30;
    static constexpr int ExitFailure = 1;
    static constexpr int ExitUsage = 2;
    static constexpr int ExitSignalBase = 128;

    // firstScene is loaded unless --scene names another. defaultAssets is the packaged data
    // folder used when --assets is not given and no data.zip lies beside the program or, for an
    // installed program, in <prefix>/share/<program>/.
    Application(std::string program, std::string version, std::string firstScene,
                std::string defaultAssets);
    // The flag handlers hold on to this object.
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The game's own flags, parsed with the platform's.
    void AddFlag(std::string name, std::string valueName, std::string help,
                 CommandLine::ValueHandler handler);
    void AddSwitch(std::string name, std::string help, CommandLine::SwitchHandler handler);
    // Runs after the packaged data is mounted and before the first scene loads: the place to
    // register components and set up services.
    void OnStart(std::function<void()> start);
    // Runs once the frame loop is over, while the log and the packaged data still stand, in the
    // order given: the place to finish what the game must not leave undone. An action that
    // answers false (having logged why) makes the run exit with ExitFailure.
    void OnExit(std::function<bool()> exit);
    // Names the files the game keeps in the data folder (by file name, "mapinfo3.txt"): the
    // temporaries that crashed writes left of them are removed at start. Any other file there
    // is the player's and stays.
    void SetDataFiles(std::function<bool(std::string_view)> isOwnFile);
    // A command of the game for --input scripts, by a name the platform does not use; it takes
    // no arguments (see ScriptPlayer::GameCommand).
    void AddScriptCommand(std::string name, ScriptPlayer::GameCommand command);
    // The name a player reads: the window's title and the maker's folder of the per-user data
    // folder. The program's name until set.
    void SetTitle(std::string title);
    // Changes the first scene loaded when --scene names none; for a flag handler whose flag
    // only makes sense on another screen.
    void SetDefaultScene(std::string scene);

    // nullopt to go on; otherwise the exit code, after writing help, the version or the
    // problem to out or err.
    std::optional<int> ParseArguments(const std::vector<std::string>& arguments, std::ostream& out,
                                      std::ostream& err);
    const ApplicationOptions& options() const { return options_; }

    // Ends the run once the frame in progress is over, from game code (an automatic player that
    // is done). Safe to call at any time; a run with a frame count stops early.
    static void Quit();
    // Game code met something that a run without a player must not pass over (a level that
    // cannot be opened): a headless run stops after this frame with ExitFailure. A window
    // run goes on, for the player has been told.
    static void FailHeadlessRun();

    int Run(int argc, char** argv);
    // Run after ParseArguments: the program itself.
    int Run();

private:
    void AddPlatformFlags();
    std::unique_ptr<DataFolderLock> ClaimDataFolder();
    bool MountPackagedData();
    int RunHeadless();
    int RunFixedSteps(FrameLoop& loop, std::optional<ScriptPlayer>& script,
                      const std::function<bool()>& firstSceneOk);
    // The run with a window: the desktop's own (ApplicationWindow) or the browser page's.
    int RunWindow();
    static bool QuitRequested();
    std::optional<ScriptPlayer> MakeScriptPlayer() const;
    // The run's log file in the data folder, or none (with a warning) when it cannot be kept.
    std::unique_ptr<LogFile> OpenLogFile() const;
    // What follows the run's frames: the --dump file.
    int FinishRun(int exitCode) const;
    // The OnExit actions; exitCode, or ExitFailure when one of them fails.
    int RunExitActions(int exitCode) const;

    std::string program_;
    std::string version_;
    std::string title_;
    std::string firstScene_;
    std::string defaultAssets_;
    ApplicationOptions options_;
    CommandLine commandLine_;
    bool help_ = false;
    // --scene named the first scene (rather than the default).
    bool sceneGiven_ = false;
    bool version_requested_ = false;
    std::vector<std::function<void()>> startActions_;
    std::vector<std::function<bool()>> exitActions_;
    std::function<bool(std::string_view)> isOwnDataFile_;
    double startSeconds_ = 0.0;  // monotonic, when Run began
    std::map<std::string, ScriptPlayer::GameCommand, std::less<>> scriptCommands_;
    std::optional<InputScript> script_;
};

}  // namespace Platform
