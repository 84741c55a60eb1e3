#pragma once

#include <map>
#include <optional>
#include <string>

#include "Games/Tessel/GameComponents.h"
#include "Games/Tessel/Scripts/Level/GameDataManager.h"
#include "Games/Tessel/Scripts/Scene/PlayerNotices.h"
#include "Platform/App/PlatformComponents.h"
#include "Platform/Assets/PackagedData.h"
#include "Platform/Assets/TemporaryFolder.h"
#include "Platform/Assets/WritableFolder.h"
#include "Platform/Base/Log.h"
#include "Platform/Core/Layout.h"
#include "Platform/Core/Screen.h"
#include "Platform/Render/Resources.h"
#include "Platform/Store/Preferences.h"

namespace TesselGame::Testing {

// What a test of the game's screens runs on: the build's packaged data (the real layouts,
// templates, pictures and language files), a writable folder and preferences of its own, every
// component registered, and a 1080 x 1920 screen. Layouts named in `layouts` are served from
// memory before the packaged ones. Everything is put back when it goes.
class PackagedGame {
public:
    PackagedGame() {
        Platform::Log::SetQuiet(true);
        Platform::WritableFolder::SetPath(writable.Path());
        Platform::Preferences::Open(writable / "preferences.sqlite");
        Platform::PackagedData::Mount(TESSEL_DATA_DIR);
        Platform::Resources::SetReader(
            [](const std::string& path) { return Platform::PackagedData::ReadBytes(path); });
        Platform::Layout::SetReader([this](const std::string& name) -> std::optional<std::string> {
            if (const auto found = layouts.find(name); found != layouts.end()) {
                return found->second;
            }
            return Platform::PackagedData::ReadText("Layouts/" + name + ".json");
        });
        Platform::RegisterPlatformComponents();
        RegisterGameComponents();
        Platform::Screen::SetSize(1080, 1920);
    }
    ~PackagedGame() {
        GameDataManager::ForgetUnsavedResults();
        PlayerNotices::Clear();
        Platform::Layout::SetReader(nullptr);
        Platform::Resources::SetReader(nullptr);
        Platform::Resources::Clear();
        Platform::PackagedData::Unmount();
        Platform::Preferences::Close();
        Platform::WritableFolder::Reset();
        Platform::Screen::SetSize(Platform::Screen::DefaultWidth, Platform::Screen::DefaultHeight);
        Platform::Log::SetQuiet(false);
    }
    PackagedGame(const PackagedGame&) = delete;
    PackagedGame& operator=(const PackagedGame&) = delete;

    Platform::Testing::TemporaryFolder writable;
    std::map<std::string, std::string> layouts;
};

}  // namespace TesselGame::Testing
