// links: tessel_game
// The program's command line, with the platform's flags and the desktop host's: any arguments
// give either options within their bounds, the help or the version (exit 0), or a message for
// the user (exit 2). One argument a line; a "/" becomes "_", so every file the flags name lies
// in the target's own empty folder, where only the input script "script" exists.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "Games/Tessel/DesktopHost/DesktopHost.h"
#include "Platform/App/Application.h"
#include "Platform/Base/Log.h"
#include "support/FuzzCheck.h"

namespace {

constexpr int Largest = 16384;

void Setup() {
    static const bool done = [] {
        Platform::Log::SetQuiet(true);
        const std::filesystem::path folder =
            std::filesystem::temp_directory_path() /
            ("tessel_fuzz_command_line_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        std::filesystem::current_path(folder);
        std::ofstream("script") << "wait 2\ntap 10 10\nkey Escape\nautoplay\nquit\n";
        return true;
    }();
    (void)done;
}

std::vector<std::string> Arguments(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> arguments(1);
    for (std::size_t i = 0; i < size; ++i) {
        const char c = static_cast<char>(data[i]);
        if (c == '\n') {
            arguments.emplace_back();
        } else {
            arguments.back() += c == '/' ? '_' : c;
        }
    }
    if (arguments.back().empty()) {
        arguments.pop_back();
    }
    return arguments;
}

bool Within(int value) {
    return value >= 1 && value <= Largest;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Setup();
    Platform::Application app("tessel", "1.0", "HomeScene", "data");
    TesselGame::DesktopHost::Install(app);
    app.AddScriptCommand("autoplay", [] { return [] { return true; }; });
    std::ostringstream out;
    std::ostringstream err;
    const std::optional<int> exit = app.ParseArguments(Arguments(data, size), out, err);
    if (!exit) {
        const Platform::ApplicationOptions& options = app.options();
        FUZZ_CHECK(out.str().empty() && err.str().empty());
        FUZZ_CHECK(Within(options.screenWidth) && Within(options.screenHeight));
        FUZZ_CHECK(!options.window ||
                   (Within(options.window->first) && Within(options.window->second)));
        FUZZ_CHECK(!options.frames || *options.frames >= 1);
        FUZZ_CHECK(!options.scene.empty());
    } else if (*exit == 0) {
        FUZZ_CHECK(!out.str().empty() && err.str().empty());
    } else {
        FUZZ_CHECK(*exit == Platform::Application::ExitUsage);
        FUZZ_CHECK(out.str().empty() && err.str().starts_with("tessel: "));
    }
    return 0;
}
