/*
 * Points the platform's global services at one benchmark's data on construction and detaches them
 * on destruction, so the object has to outlive the screens that use it. The readers, the mount,
 * the preferences and the folder are undone; quiet logging, the registered components and the
 * screen size stay as set.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "Games/Tessel/GameComponents.h"
#include "Platform/App/PlatformComponents.h"
#include "Platform/Assets/PackagedData.h"
#include "Platform/Assets/WritableFolder.h"
#include "Platform/Base/Log.h"
#include "Platform/Core/Layout.h"
#include "Platform/Core/Screen.h"
#include "Platform/Render/Resources.h"
#include "Platform/Store/Preferences.h"

// What a benchmark of a real screen stands on: the build's packaged data, the game's
// components, a phone screen, and a writable folder of its own under the system's temporary
// folder, removed at the end.
class GameBenchData {
public:
    GameBenchData(int screenWidth, int screenHeight) {
        using namespace Platform;
        Log::SetQuiet(true);
        std::string pattern =
            (std::filesystem::temp_directory_path() / "tessel-bench-XXXXXX").string();
        // mkdtemp writes the name it picked over the six X's, hence the mutable string; folder_ is
        // set from it afterwards.
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot make a temporary folder");
        }
        folder_ = pattern;
        WritableFolder::SetPath(folder_);
        Preferences::Open(folder_ + "/preferences.sqlite");
        PackagedData::Mount(TESSEL_DATA_DIR);
        Resources::SetReader([](const std::string& path) { return PackagedData::ReadBytes(path); });
        // A layout named "Board" is read from "Layouts/Board.json" in the mounted data.
        Layout::SetReader([](const std::string& name) {
            return PackagedData::ReadText("Layouts/" + name + ".json");
        });
        RegisterPlatformComponents();
        TesselGame::RegisterGameComponents();
        Screen::SetSize(screenWidth, screenHeight);
    }
    ~GameBenchData() {
        using namespace Platform;
        // Both readers call into PackagedData, so they go before it is unmounted.
        Layout::SetReader(nullptr);
        Resources::SetReader(nullptr);
        PackagedData::Unmount();
        // The preferences file lies inside folder_, so it is closed before the folder is deleted.
        Preferences::Close();
        WritableFolder::Reset();
        std::filesystem::remove_all(folder_);
    }
    GameBenchData(const GameBenchData&) = delete;
    GameBenchData& operator=(const GameBenchData&) = delete;

private:
    std::string folder_;
};
