/*
 * Runs a game from its command line to its exit code. The constructor registers the platform's
 * flags, ParseArguments fills options_ from them, and Run then claims the data folder, mounts the
 * packaged data, makes the frames, calls the exit actions and undoes the set-up. A game adds its
 * own flags, actions and script commands before the arguments are parsed. Quit, a failure report
 * and a stop signal do not end anything themselves: they set process-wide flags that the headless
 * loops read between frames.
 */
#include "Platform/App/Application.h"

#include <SDL.h>

#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <memory>
#include <ostream>
#include <set>
#include <utility>

#include "Platform/App/PackagedStream.h"
#include "Platform/App/PlatformComponents.h"
#include "Platform/App/SceneDump.h"
#include "Platform/App/StartedLoop.h"
#include "Platform/App/SystemConsole.h"
#include "Platform/Assets/AtomicFile.h"
#include "Platform/Assets/DataFolderLock.h"
#include "Platform/Assets/FileError.h"
#include "Platform/Assets/PackagedData.h"
#include "Platform/Assets/WritableFolder.h"
#include "Platform/Base/Clock.h"
#include "Platform/Base/Log.h"
#include "Platform/Base/LogFile.h"
#include "Platform/Base/Random.h"
#include "Platform/Core/FrameLoop.h"
#include "Platform/Core/Layout.h"
#include "Platform/Core/SceneManager.h"
#include "Platform/Core/Screen.h"
#include "Platform/Render/Resources.h"
#include "Platform/Render/Screenshot.h"
#include "Platform/Render/WorldPass.h"

namespace Platform {
namespace {

constexpr const char* PackagedArchive = "data.zip";
// Far above the largest screen's layout; a larger file is not a layout.
constexpr std::size_t MaxLayoutBytes = 4u * 1024u * 1024u;

// Shared by Quit and the signal handler. Run clears it at the start, so a request that ended one
// run does not stop the next one in the same process.
std::atomic<bool> g_quitRequested{false};
// Ends the headless loops as a quit does, but also turns an exit code of 0 into ExitFailure.
std::atomic<bool> g_runFailed{false};
// The signal that asked a headless run to stop; 0 while none has.
volatile std::sig_atomic_t g_stopSignal = 0;
// A handler can interrupt the program anywhere; an atomic built on a lock could deadlock if the
// signal came while the lock was held.
static_assert(std::atomic<bool>::is_always_lock_free, "set from a signal handler");

// Does nothing but store two flags, as little else is allowed in a signal handler. The number goes
// first, so a loop that sees the quit request finds the signal behind it.
extern "C" void StopOnSignal(int signal) {
    g_stopSignal = signal;
    g_quitRequested = true;
}

// SIGINT and SIGTERM end the frame in progress and then the run, for as long as it lives; the
// handlers that were there before come back afterwards.
class StopSignals {
public:
    StopSignals() {
        // Zeroed, so no flags are set: without SA_RESTART a blocking system call may return early
        // on the signal and let the loop notice it.
        struct sigaction stop {};
        stop.sa_handler = StopOnSignal;
        sigemptyset(&stop.sa_mask);
        sigaction(SIGINT, &stop, &previousInterrupt_);
        sigaction(SIGTERM, &stop, &previousTerminate_);
    }
    ~StopSignals() {
        sigaction(SIGINT, &previousInterrupt_, nullptr);
        sigaction(SIGTERM, &previousTerminate_, nullptr);
    }
    // A copy would put the earlier handlers back a second time, perhaps while the original still
    // needs its own.
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

private:
    struct sigaction previousInterrupt_ {};
    struct sigaction previousTerminate_ {};
};

std::string SizeProblem() {
    return "expected WIDTHxHEIGHT in whole pixels, such as 1080x2340";
}

// {1080, 2340} gives "1080x2340", the same form that --screen and --window take.
std::string SizeText(std::pair<int, int> size) {
    return std::to_string(size.first) + "x" + std::to_string(size.second);
}

// Where the packaged data is when no --assets is given: an archive beside the program (a game
// unpacked in one folder), then the one an installed program finds under
// <prefix>/share/<program>/ from <prefix>/bin/, else the build's data folder.
std::string FindPackagedData(const std::string& buildData, const std::string& program) {
    // SDL hands over a string that the caller must free, so it is copied into a path first. It is
    // null when the folder cannot be found, and then the build's data folder is used.
    if (char* base = SDL_GetBasePath()) {
        const std::filesystem::path folder(base);
        SDL_free(base);
        // For a program in /opt/game/bin/ this tries /opt/game/bin/data.zip, then
        // /opt/game/share/<program>/data.zip; the first that is a regular file wins, with the ".."
        // folded away.
        for (const std::filesystem::path& archive :
             {folder / PackagedArchive, folder / ".." / "share" / program / PackagedArchive}) {
            // With an error code the check reports false for a path that is missing or cannot be
            // examined, instead of throwing.
            std::error_code error;
            if (std::filesystem::is_regular_file(archive, error)) {
                return archive.lexically_normal().string();
            }
        }
    }
    return buildData;
}

// Matches the whole name in lower case: "warning" is known, while "Warning" and "warn" give
// nullopt.
std::optional<LogLevel> ParseLogLevel(const std::string& name) {
    const std::pair<const char*, LogLevel> levels[] = {{"debug", LogLevel::Debug},
                                                       {"info", LogLevel::Info},
                                                       {"warning", LogLevel::Warning},
                                                       {"error", LogLevel::Error}};
    for (const auto& [known, level] : levels) {
        if (name == known) {
            return level;
        }
    }
    return std::nullopt;
}

// A flag whose value is any text but none.
CommandLine::ValueHandler Text(std::string& option, std::string problem) {
    // Returns the problem for a refused value and an empty string for an accepted one. The option
    // is held by reference, so it must outlive the handler; problem is moved in, so the handler
    // owns its text.
    return [&option, problem = std::move(problem)](const std::string& value) -> std::string {
        if (value.empty()) {
            return problem;
        }
        option = value;
        return "";
    };
}

}  // namespace

// Members are initialised in the order the class declares them, not in the order of this list, so
// program_ has to be declared before title_ and commandLine_, which are built from it.
Application::Application(std::string program, std::string version, std::string firstScene,
                         std::string defaultAssets)
    : program_(std::move(program)),
      version_(std::move(version)),
      title_(program_),
      firstScene_(std::move(firstScene)),
      defaultAssets_(std::move(defaultAssets)),
      commandLine_(program_) {
    WritableFolder::SetApplication(title_, program_);
    // Last, because the help texts it puts together read firstScene_ and defaultAssets_.
    AddPlatformFlags();
}

void Application::SetTitle(std::string title) {
    title_ = std::move(title);
    // WritableFolder was given the old title by the constructor, so the pair is handed over again
    // with the new one.
    WritableFolder::SetApplication(title_, program_);
}

void Application::AddPlatformFlags() {
    // The handlers hold this or references to options_, so the Application must stay at its
    // address for as long as commandLine_ is used.
    commandLine_.AddSwitch("--help", "show this help and exit", [this] { help_ = true; });
    commandLine_.AddSwitch("--version", "show the version and exit",
                           [this] { version_requested_ = true; });
    commandLine_.AddValue(
        "--screen", "WxH",
        "emulated phone screen in pixels (1080x2340); one wider than 3:4 shows the game "
        "upright in it, letterboxed",
        [this](const std::string& value) -> std::string {
            const auto size = CommandLine::ParseSize(value);
            if (!size) {
                return SizeProblem();
            }
            // The game runs at the upright size. The size as given is kept in display just when
            // the two differ, which is how Run knows that the screen is letterboxed.
            const Screen::Size upright = Screen::Upright(size->first, size->second);
            options_.screenWidth = upright.width;
            options_.screenHeight = upright.height;
            options_.screenGiven = true;
            // Clears what an earlier --screen on the same command line may have left, so the last
            // one alone decides.
            options_.display.reset();
            if (upright != Screen::Size{size->first, size->second}) {
                options_.display = size;
            }
            return "";
        });
    commandLine_.AddValue("--window", "WxH",
                          "desktop window size; the screen is scaled to fit inside it",
                          [this](const std::string& value) -> std::string {
                              // A size that cannot be parsed leaves window empty, and that
                              // emptiness is what the next line reports.
                              options_.window = CommandLine::ParseSize(value);
                              return options_.window ? "" : SizeProblem();
                          });
    commandLine_.AddValue("--data-dir", "DIR",
                          "the folder for saved progress (default: the per-user folder)",
                          Text(options_.dataDir, "expected a folder"));
    commandLine_.AddValue("--assets", "PATH",
                          "packaged data folder or .zip archive (default: " +
                              FindPackagedData(defaultAssets_, program_) + ")",
                          Text(options_.assets, "expected a folder or an archive"));
    commandLine_.AddValue("--lang", "CODE", "language, such as zh_cn, zh_hk or en",
                          Text(options_.language, "expected a language code"));
    commandLine_.AddValue("--scene", "NAME", "the first scene (default: " + firstScene_ + ")",
                          Text(options_.scene, "expected a scene name"));
    commandLine_.AddSwitch("--verbose",
                           "print the whole log on the terminal too, not only warnings and errors",
                           [this] { options_.verbose = true; });
    commandLine_.AddValue("--log-level", "LEVEL",
                          "the least level the log keeps: debug, info (default), warning or error",
                          [this](const std::string& value) -> std::string {
                              const std::optional<LogLevel> level = ParseLogLevel(value);
                              // An unknown name leaves the level as it was, and the next line
                              // refuses the value.
                              options_.logLevel = level.value_or(options_.logLevel);
                              return level ? "" : "expected debug, info, warning or error";
                          });
    commandLine_.AddSwitch("--headless", "run without a window or sound",
                           [this] { options_.headless = true; });
    commandLine_.AddValue("--frames", "K", "run K frames, then exit (with --input: at least K)",
                          [this](const std::string& value) -> std::string {
                              // Zero is refused, since a run makes at least the frame that loads
                              // the first scene.
                              options_.frames = CommandLine::ParseInt(value, 1, 100000000);
                              return options_.frames ? "" : "expected a whole number from 1";
                          });
    commandLine_.AddValue("--seed", "N",
                          "deal and shuffle from a fixed random seed, so that a run repeats "
                          "(default: a fresh seed each run)",
                          [](const std::string& value) -> std::string {
                              // The upper bound is the largest 32-bit signed int, and negative
                              // seeds are refused, so the widening cast below keeps the value.
                              const std::optional<int> seed =
                                  CommandLine::ParseInt(value, 0, 2147483647);
                              if (!seed) {
                                  return "expected a whole number from 0";
                              }
                              // Takes effect while the arguments are parsed, before Run starts and
                              // so before the first frame can draw a random number.
                              Random::SetSeedSequence(static_cast<std::uint64_t>(*seed));
                              return "";
                          });
    commandLine_.AddSwitch("--frame-stats",
                           "print the steps and frames a windowed run took when it ends",
                           [this] { options_.frameStats = true; });
    commandLine_.AddValue("--screenshot", "FILE",
                          "render offscreen after the frames (default " +
                              std::to_string(ScreenshotFrames) +
                              ") and save a PNG; needs no display",
                          Text(options_.screenshot, "expected a file name"));
    commandLine_.AddValue("--input", "FILE",
                          "play a script of taps, drags, keys, shots and dumps (see the README)",
                          Text(options_.input, "expected a file name"));
    commandLine_.AddValue("--dump", "FILE", "write the scene as JSON after the frames",
                          Text(options_.dump, "expected a file name"));
}

// Has to come before ParseArguments, as do AddSwitch and AddScriptCommand: a flag or command added
// later is not known when the arguments are read.
void Application::AddFlag(std::string name, std::string valueName, std::string help,
                          CommandLine::ValueHandler handler) {
    commandLine_.AddValue(std::move(name), std::move(valueName), std::move(help),
                          std::move(handler));
}

void Application::AddSwitch(std::string name, std::string help,
                            CommandLine::SwitchHandler handler) {
    commandLine_.AddSwitch(std::move(name), std::move(help), std::move(handler));
}

// Kept in the order added and handed to each run's StartedLoop; they are not called here.
void Application::OnStart(std::function<void()> start) {
    startActions_.push_back(std::move(start));
}

// RunExitActions calls these in the order added, once the frames are over. One that returns false
// or throws makes an otherwise good run fail.
void Application::OnExit(std::function<bool()> exit) {
    exitActions_.push_back(std::move(exit));
}

// ClaimDataFolder asks this about names of leftover temporary files. Until it is set, no name
// counts as the game's own.
void Application::SetDataFiles(std::function<bool(std::string_view)> isOwnFile) {
    isOwnDataFile_ = std::move(isOwnFile);
}

void Application::AddScriptCommand(std::string name, ScriptPlayer::GameCommand command) {
    // A second command under the same name replaces the first.
    scriptCommands_[std::move(name)] = std::move(command);
}

void Application::SetDefaultScene(std::string scene) {
    // Must come before ParseArguments, which copies this into the options when no --scene is
    // given.
    firstScene_ = std::move(scene);
}

// Returns nullopt when the run may go on, else the exit code to end with. A bad argument is
// reported before help or version is looked at, so a wrong flag next to --help still gives
// ExitUsage; of those two, help comes first.
std::optional<int> Application::ParseArguments(const std::vector<std::string>& arguments,
                                               std::ostream& out, std::ostream& err) {
    if (std::optional<std::string> problem = commandLine_.Parse(arguments)) {
        err << program_ << ": " << *problem << "\n"
            << "Try '" << program_ << " --help' for the options.\n";
        return ExitUsage;
    }
    if (help_) {
        out << commandLine_.Help();
        return 0;
    }
    if (version_requested_) {
        out << program_ << " " << version_ << "\n";
        return 0;
    }
    // Noted before the default is filled in, because afterwards a scene asked for and the default
    // look alike, and Run checks just the former.
    sceneGiven_ = !options_.scene.empty();
    if (!sceneGiven_) {
        options_.scene = firstScene_;
    }
    if (!options_.input.empty()) {
        std::set<std::string, std::less<>> gameCommands;
        for (const auto& [name, command] : scriptCommands_) {
            gameCommands.insert(name);
        }
        try {
            // Loaded after the whole command line is read, so a --screen that follows --input
            // still counts. A mistake in the script then ends the program before the data folder
            // is touched.
            script_ = InputScript::Load(options_.input, gameCommands, options_.screenWidth,
                                        options_.screenHeight);
        } catch (const InputScript::Error& error) {
            err << program_ << ": " << error.what() << "\n";
            return ExitUsage;
        }
    }
    return std::nullopt;
}

int Application::Run(int argc, char** argv) {
    // Skips the program's name: argc 3 gives two arguments. With argc 0 the offset is 0 too, so
    // the range is empty rather than reversed.
    const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    if (std::optional<int> exit = ParseArguments(arguments, std::cout, std::cerr)) {
        return *exit;
    }
    return Run();
}

// Returns false with no reader installed when the data cannot be read. On success Run has to take
// the readers away again before it unmounts.
bool Application::MountPackagedData() {
    const std::string path =
        options_.assets.empty() ? FindPackagedData(defaultAssets_, program_) : options_.assets;
    try {
        PackagedData::Mount(path);
    } catch (const FileError& error) {
        Log::Error(std::string("cannot read the packaged data: ") + error.what());
        return false;
    }
    // The readers go through PackagedData, so they are installed only once the mount has worked.
    Resources::SetReader(
        [](const std::string& relative) { return PackagedData::ReadBytes(relative); });
    Resources::SetStreamOpener(
        [](const std::string& relative) { return PackagedStream::Open(relative); });
    Layout::SetReader([](const std::string& name) {
        // The layout "GameScene" is read from "Layouts/GameScene.json". The limit is 4 * 1024 *
        // 1024 = 4194304 bytes.
        return PackagedData::ReadText("Layouts/" + name + ".json", MaxLayoutBytes);
    });
    return true;
}

void Application::Quit() {
    // Just a request: the frame in progress is finished, and the loop stops before it makes
    // another.
    g_quitRequested = true;
}

void Application::FailHeadlessRun() {
    g_runFailed = true;
}

bool Application::QuitRequested() {
    return g_quitRequested;
}

// Takes the writable folder for this run: it must be writable and held by no other game, and
// what crashed writes left there goes. Nothing in the folder is read or written before this.
std::unique_ptr<DataFolderLock> Application::ClaimDataFolder() {
    // A folder given on the command line must be set before Path is asked, since the lock, the
    // check and the clean-up all use that answer.
    if (!options_.dataDir.empty()) {
        WritableFolder::SetPath(options_.dataDir);
    }
    const std::string folder = WritableFolder::Path();
    // Taken before the clean-up below: without it, the temporary files removed could belong to
    // another running game that is still writing them.
    auto lock = std::make_unique<DataFolderLock>(folder);
    // access returns 0 when writing is allowed. Asking now ends the run at the start instead of at
    // the first attempt to save.
    if (::access(folder.c_str(), W_OK) != 0) {
        throw FileError("the data folder " + folder + " cannot be written (" +
                        std::strerror(errno) + "), so no progress could be kept");
    }
    const auto isOwn = [this](std::string_view name) {
        // Tests that a function was set first, because calling an empty std::function throws.
        return isOwnDataFile_ && isOwnDataFile_(name);
    };
    if (const int removed = AtomicFile::RemoveStaleTemporaries(folder, isOwn); removed > 0) {
        Log::Info("removed " + std::to_string(removed) +
                  " unfinished temporary file(s) from the data folder");
    }
    // The folder stays claimed for as long as the caller keeps this object, which Run does until
    // it returns.
    return lock;
}

namespace {

// The log's levels for one run, and the ones before it back afterwards.
class RunLogLevels {
public:
    // The initialisers read the old levels before the body replaces them. With verbose the
    // terminal's level is Debug, else Warning; the log's own level is set apart from it.
    RunLogLevels(LogLevel level, bool verbose)
        : level_(Log::Level()), terminal_(Log::TerminalLevel()) {
        Log::SetLevel(level);
        Log::SetTerminalLevel(verbose ? LogLevel::Debug : LogLevel::Warning);
    }
    ~RunLogLevels() {
        Log::SetLevel(level_);
        Log::SetTerminalLevel(terminal_);
    }
    RunLogLevels(const RunLogLevels&) = delete;
    RunLogLevels& operator=(const RunLogLevels&) = delete;

private:
    LogLevel level_;
    LogLevel terminal_;
};

}  // namespace

// A log that cannot be opened costs a warning, not the run: the result is then null. It needs the
// data folder to be claimed first, because the file is made there.
std::unique_ptr<LogFile> Application::OpenLogFile() const {
    try {
        return std::make_unique<LogFile>(WritableFolder::Path(), program_);
    } catch (const std::exception& error) {
        Log::Warning(std::string("the run keeps no log file: ") + error.what());
        return nullptr;
    }
}

int Application::Run() {
    // Taken before any other work, so that time measured from here includes the start-up.
    startSeconds_ = Clock::MonotonicSeconds();
    // Output piped to a program that stops reading ("| head") must not end the game: a write to
    // the terminal that fails is only lost.
    std::signal(SIGPIPE, SIG_IGN);
    UseSystemConsole();
    // Lives to the end of Run, so the former levels come back on each way out, early returns
    // included.
    const RunLogLevels levels(options_.logLevel, options_.verbose);
    // Clears what an earlier run left. This comes before the signal handlers are installed, so a
    // stop signal they catch is not wiped out.
    g_quitRequested = false;
    g_runFailed = false;
    g_stopSignal = 0;
    Screen::SetSize(options_.screenWidth, options_.screenHeight);
    // Declared before logFile: locals are destroyed in reverse order, so the log is closed while
    // the folder is still held.
    std::unique_ptr<DataFolderLock> dataFolder;
    try {
        dataFolder = ClaimDataFolder();
    } catch (const FileError& error) {
        Log::Error(std::string("cannot use the data folder: ") + error.what());
        return ExitFailure;
    }
    // On the heap, as everything the run's frames reach: a browser's page runs its frames after
    // this function's stack has gone.
    const std::unique_ptr<LogFile> logFile = OpenLogFile();
    if (options_.display) {
        Log::Info("the screen " + SizeText(*options_.display) + " shows the game upright at " +
                  SizeText({options_.screenWidth, options_.screenHeight}));
    }
    if (!MountPackagedData()) {
        return ExitFailure;
    }
    // Only now can the scenes be known, and a bad name given is as wrong as any bad value.
    if (sceneGiven_ && !PackagedData::Exists("Layouts/" + options_.scene + ".json")) {
        Log::Error("--scene: there is no scene named \"" + options_.scene + "\"");
        // This return skips the undoing at the end of Run, so the mount has to be undone here. The
        // readers stay set, but nothing loads a layout before the next mount replaces them.
        PackagedData::Unmount();
        return ExitUsage;
    }
    // Layouts name their components, so the platform's have to be registered before the first
    // scene is made.
    RegisterPlatformComponents();
    WorldPass::Install();
    // A screenshot is rendered offscreen, so --screenshot takes the windowless path even without
    // --headless.
    const bool windowless = options_.headless || !options_.screenshot.empty();
    // The run is the argument, so it is over before the first exit action is called, while the
    // packaged data is still mounted and the data folder still claimed.
    const int exitCode = RunExitActions(windowless ? RunHeadless() : RunWindow());
    WorldPass::Uninstall();
    // The readers go before the data is unmounted, so that none is left pointing at data that is
    // gone.
    Resources::SetReader(nullptr);
    Resources::SetStreamOpener(nullptr);
    Layout::SetReader(nullptr);
    PackagedData::Unmount();
    return exitCode;
}

// Gives nullopt when no --input was parsed, and the callers then run without a script.
std::optional<ScriptPlayer> Application::MakeScriptPlayer() const {
    if (!script_) {
        return std::nullopt;
    }
    return ScriptPlayer(*script_, scriptCommands_, options_.screenWidth, options_.screenHeight);
}

int Application::RunExitActions(int exitCode) const {
    bool ok = true;
    for (const auto& exit : exitActions_) {
        try {
            // The action is called first and ok tested after: the other way round, one failure
            // would skip all the later actions.
            ok = exit() && ok;
        } catch (const std::exception& error) {
            Log::Error(std::string("cannot finish the run: ") + error.what());
            ok = false;
        }
    }
    // A failed action changes just an exit code of 0: a good run becomes ExitFailure, while a run
    // stopped by a signal keeps its own code.
    return ok || exitCode != 0 ? exitCode : ExitFailure;
}

int Application::FinishRun(int exitCode) const {
    // The dump is written only after a run that went well, so one ended by a failure or a signal
    // leaves none. A failed write fails the run.
    if (exitCode == 0 && !options_.dump.empty() && !SceneDump::Write(options_.dump)) {
        return ExitFailure;
    }
    return exitCode;
}

// As fast as the frames can be made, at the fixed step: for --frames, screenshots and scripts.
// The run ends after the frames asked for and the script's last command, whichever is later.
int Application::RunFixedSteps(FrameLoop& loop, std::optional<ScriptPlayer>& script,
                               const std::function<bool()>& firstSceneOk) {
    // The first frame is made outside the loop, because whether the first scene loaded can be
    // asked only after it.
    loop.Step(FrameLoop::DefaultStep);
    if (!firstSceneOk()) {
        return ExitFailure;
    }
    // A given --frames wins. Otherwise a script sets the length and needs no more than one frame,
    // and a screenshot without a script gets ScreenshotFrames.
    const int frames = options_.frames.value_or(script ? 1 : ScreenshotFrames);
    // frame counts the frames already made, starting with the one above. With --frames 3 the loop
    // steps at 1 and 2 and breaks at 3, which makes three in all.
    for (int frame = 1; !g_quitRequested && !g_runFailed; ++frame) {
        bool scriptOver = true;
        if (script) {
            // The script acts before each further frame, so that frame shows the effect of its
            // commands. Quit ends the run as a success even when fewer than the asked frames were
            // made.
            switch (script->BeforeFrame()) {
                case ScriptPlayer::Status::Failed:
                    return ExitFailure;
                case ScriptPlayer::Status::Quit:
                    return 0;
                case ScriptPlayer::Status::Running:
                    scriptOver = false;
                    break;
                case ScriptPlayer::Status::Finished:
                    break;
            }
        }
        // Both have to be over: a script still running goes past the frame count, and a short one
        // waits for it.
        if (scriptOver && frame >= frames) {
            break;
        }
        loop.Step(FrameLoop::DefaultStep);
    }
    return 0;
}

int Application::RunHeadless() {
    // Events alone are started, with no video or sound, so the run works on a machine without a
    // display.
    if (SDL_Init(SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("cannot start SDL: ") + SDL_GetError());
        return ExitFailure;
    }
    int exitCode = 0;
    {
        // The inner block ends before SDL_Quit, so the script player and the loop are gone by the
        // time SDL shuts down. Declared first in it, the signal handlers are given back last.
        const StopSignals stopSignals;
        StartedLoop started(startActions_, options_.scene, program_);
        FrameLoop& loop = started.loop();
        std::optional<ScriptPlayer> script = MakeScriptPlayer();
        // A loop that failed to start makes no frames, but still passes through the checks below
        // and the orderly shutdown.
        if (!started.started()) {
            exitCode = ExitFailure;
        } else if (options_.frames || !options_.screenshot.empty() || script) {
            // These three have an end of their own, so the frames are made without waiting between
            // them.
            exitCode = RunFixedSteps(loop, script, [&] { return started.FirstSceneOk(); });
        } else {
            // No frame count: run in real time until interrupted.
            for (bool running = true;
                 running && !g_quitRequested && !g_runFailed && started.FirstSceneOk();) {
                loop.Step(FrameLoop::DefaultStep);
                SDL_Event event;
                // Empties the queue after each frame. Once a quit event has set running to false,
                // later events in the queue cannot set it back.
                while (SDL_PollEvent(&event) != 0) {
                    running = running && event.type != SDL_QUIT;
                }
                // SDL waits in whole milliseconds, so the step is converted from seconds and a
                // fraction is dropped: 0.025 s would wait 25 ms.
                SDL_Delay(static_cast<Uint32>(FrameLoop::DefaultStep * 1000.0f));
            }
            exitCode = started.FirstSceneOk() ? 0 : ExitFailure;
        }
        // Comes before the signal check, so a run that failed and was also interrupted reports the
        // failure.
        if (exitCode == 0 && g_runFailed) {
            exitCode = ExitFailure;
        }
        if (exitCode == 0 && g_stopSignal != 0) {
            Log::Info(std::string("stopped by ") + (g_stopSignal == SIGINT ? "SIGINT" : "SIGTERM"));
            // Tells the caller which signal ended the run: SIGINT is 2, so it gives ExitSignalBase
            // + 2.
            exitCode = ExitSignalBase + g_stopSignal;
        }
        // Done inside the block because the dump and the screenshot need the scene, which the
        // started loop still holds. The dump comes first, and if it fails no screenshot is made.
        exitCode = FinishRun(exitCode);
        if (exitCode == 0 && !options_.screenshot.empty() &&
            !Screenshot::Save(options_.screenshot, options_.screenWidth, options_.screenHeight)) {
            exitCode = ExitFailure;
        }
    }
    SDL_Quit();
    return exitCode;
}

}  // namespace Platform
