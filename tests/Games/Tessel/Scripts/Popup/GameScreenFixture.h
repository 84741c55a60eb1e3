#pragma once

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "Games/Tessel/Scripts/Host/ScriptedHost.h"
#include "Games/Tessel/Scripts/Level/GameDataManager.h"
#include "Games/Tessel/Scripts/Play/GameSceneManager.h"
#include "Games/Tessel/Scripts/Scene/GameComponents.h"
#include "Games/Tessel/Scripts/Scene/PlayerNotices.h"
#include "Platform/App/PlatformComponents.h"
#include "Platform/Assets/PackagedData.h"
#include "Platform/Assets/TemporaryFolder.h"
#include "Platform/Assets/WritableFolder.h"
#include "Platform/Base/Log.h"
#include "Platform/Core/FrameLoop.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Layout.h"
#include "Platform/Core/Screen.h"
#include "Platform/Core/Time.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/Resources.h"
#include "Platform/Store/Preferences.h"
#include "Platform/UI/Canvas.h"

namespace TesselGame::Testing {

// A headless screen with the build's packaged data (the real templates, pictures and language
// files), its own writable folder and preferences, a camera and the popup layer "PopupCanvas".
// Layouts named in `layouts` are served from memory before the packaged ones.
class GameScreenTest : public ::testing::Test {
protected:
    GameScreenTest() {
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
        Platform::GameObject::Create("MainCamera")->AddComponent<Platform::Camera>();
        popupCanvas = Platform::GameObject::Create("PopupCanvas");
        popupCanvas->AddComponent<Platform::Canvas>();
    }
    ~GameScreenTest() override {
        GameDataManager::ForgetUnsavedResults();
        PlayerNotices::Clear();
        GameDataManager::SetViewSource({});
        Platform::Layout::SetReader(nullptr);
        Platform::Resources::SetReader(nullptr);
        Platform::Resources::Clear();
        Platform::PackagedData::Unmount();
        Platform::Preferences::Close();
        Platform::WritableFolder::Reset();
        Platform::Screen::SetSize(Platform::Screen::DefaultWidth, Platform::Screen::DefaultHeight);
        Platform::Log::SetQuiet(false);
    }

    // "GameDataObject" with a play screen controller that neither starts nor updates, so only
    // the popups change its status. Its setup fails without the play screen's layout (logged).
    GameSceneManager* AddPlayScreen() {
        Platform::GameObject* object = Platform::GameObject::Create("GameDataObject");
        auto* controller = object->AddComponent<GameSceneManager>();
        controller->enabled = false;
        controller->gameStatus = GameStatus::Normal;
        return controller;
    }

    void Step(int frames = 1) { loop.Run(frames); }
    // Steps until at least `seconds` of game time have passed.
    void StepSeconds(double seconds) {
        const double until = Platform::Time::timeAsDouble() + seconds;
        while (Platform::Time::timeAsDouble() < until) {
            loop.Step(Platform::FrameLoop::DefaultStep);
        }
    }

    Platform::FrameLoop loop;  // first: it starts the engine afresh
    ScopedScriptedHost host{"zh_cn"};
    Platform::Testing::TemporaryFolder writable;
    std::map<std::string, std::string> layouts;
    Platform::GameObject* popupCanvas = nullptr;
};

}  // namespace TesselGame::Testing
