#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "Games/Tessel/Scripts/Host/ScriptedHost.h"
#include "Games/Tessel/Scripts/Scene/GameComponents.h"
#include "Platform/App/PlatformComponents.h"
#include "Platform/Assets/PackagedData.h"
#include "Platform/Assets/TemporaryFolder.h"
#include "Platform/Assets/WritableFolder.h"
#include "Platform/Audio/AudioListener.h"
#include "Platform/Base/Log.h"
#include "Platform/Core/FrameLoop.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Layout.h"
#include "Platform/Core/Scene.h"
#include "Platform/Core/SceneManager.h"
#include "Platform/Core/Screen.h"
#include "Platform/Render/Resources.h"
#include "Platform/Store/Preferences.h"
#include "Platform/UI/Button.h"

namespace TesselGame::Testing {

// The game's real screens, headless, with the build's packaged data and a writable folder and
// preferences of the test's own. Restart ends the run as quitting the app does and starts a new
// one on the same saved data.
class ScreensTest : public ::testing::Test {
protected:
    ScreensTest() {
        Platform::Log::SetQuiet(true);
        Platform::WritableFolder::SetPath(writable.Path());
        Platform::Preferences::Open(writable / "preferences.sqlite");
        Platform::PackagedData::Mount(TESSEL_DATA_DIR);
        Platform::Resources::SetReader(
            [](const std::string& path) { return Platform::PackagedData::ReadBytes(path); });
        Platform::Layout::SetReader([](const std::string& name) {
            return Platform::PackagedData::ReadText("Layouts/" + name + ".json");
        });
        Platform::RegisterPlatformComponents();
        RegisterGameComponents();
        Platform::Screen::SetSize(1080, 1920);
        loop.emplace();
    }
    ~ScreensTest() override {
        loop.reset();
        Platform::AudioListener::SetVolume(1.0f);
        Platform::Layout::SetReader(nullptr);
        Platform::Resources::SetReader(nullptr);
        Platform::Resources::Clear();
        Platform::PackagedData::Unmount();
        Platform::Preferences::Close();
        Platform::WritableFolder::Reset();
        Platform::Screen::SetSize(Platform::Screen::DefaultWidth, Platform::Screen::DefaultHeight);
        Platform::Log::SetQuiet(false);
    }

    void Step(int frames = 1) { loop->Run(frames); }
    // Loads the scene as the game's transitions do and runs its first frames.
    void Open(const std::string& scene) {
        Platform::SceneManager::LoadSceneAsync(scene);
        Step(3);
        ASSERT_EQ(Platform::SceneManager::activeScene().name(), scene);
    }
    void Restart() {
        loop.reset();
        Platform::Preferences::Close();
        Platform::Preferences::Open(writable / "preferences.sqlite");
        loop.emplace();
    }

    static Platform::GameObject& Object(const std::string& path) {
        Platform::GameObject* object = Platform::GameObject::Find(path);
        if (object == nullptr) {
            throw std::runtime_error("no object " + path);
        }
        return *object;
    }
    template <class T>
    static T& Component(const std::string& path) {
        T* component = Object(path).GetComponent<T>();
        if (component == nullptr) {
            throw std::runtime_error("no such component on " + path);
        }
        return *component;
    }
    static void Press(const std::string& path) {
        Component<Platform::Button>(path).onClick.Invoke();
    }
    static int Stored(const char* key) { return Platform::Preferences::GetInt(key, -1); }

    ScopedScriptedHost host{"en"};
    Platform::Testing::TemporaryFolder writable;
    std::optional<Platform::FrameLoop> loop;
};

}  // namespace TesselGame::Testing
