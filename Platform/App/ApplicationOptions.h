#pragma once

#include <optional>
#include <string>
#include <utility>

#include "Platform/Base/Log.h"
#include "Platform/Core/Screen.h"

namespace Platform {

// What the command line of the game asked for.
struct ApplicationOptions {
    // The emulated phone screen in pixels.
    int screenWidth = Screen::DefaultWidth;
    int screenHeight = Screen::DefaultHeight;
    // Whether --screen named it; a browser's page otherwise takes its viewport as the screen.
    bool screenGiven = false;
    // What --screen named when the game is not laid out for its shape (a phone on its side):
    // the display that shows the upright screen letterboxed. A window takes its shape.
    std::optional<std::pair<int, int>> display;
    // The desktop window; by default the screen's shape in about 90% of the desktop height.
    std::optional<std::pair<int, int>> window;
    // The writable data folder itself; empty for the per-user folder.
    std::string dataDir;
    // A language code for the host ("zh_cn", "en"); empty for the system's.
    std::string language;
    // A packaged data folder or archive; empty for the build's data folder or data.zip beside
    // the program.
    std::string assets;
    // The first scene; empty for the game's own first scene.
    std::string scene;
    // Render offscreen after the frames and save a PNG here, with no window.
    std::string screenshot;
    // An input script to play on the frame loop (InputScript), and where to write the scene
    // as JSON after the run.
    std::string input;
    std::string dump;
    bool headless = false;
    // Print how many steps and frames a windowed run took, at its end.
    bool frameStats = false;
    // The whole log on the terminal too, not only warnings and errors.
    bool verbose = false;
    // The least level the log builds and keeps in its file.
    LogLevel logLevel = LogLevel::Info;
    std::optional<int> frames;
};

}  // namespace Platform
