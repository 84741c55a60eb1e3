#pragma once

#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>
#include <string>

#include "Games/Tessel/Scripts/Host/ScriptedHost.h"
#include "Games/Tessel/Scripts/Popup/PackagedGame.h"
#include "Platform/Audio/AudioListener.h"
#include "Platform/Core/FrameLoop.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Scene.h"
#include "Platform/Core/SceneManager.h"
#include "Platform/Store/Preferences.h"
#include "Platform/UI/Button.h"

namespace TesselGame::Testing {

// The game's real screens, headless, on the packaged game (PackagedGame.h). Restart ends the run
// as quitting the app does and starts a new one on the same saved data.
class ScreensTest : public ::testing::Test, protected PackagedGame {
protected:
    ScreensTest() { loop.emplace(); }
    ~ScreensTest() override {
        loop.reset();
        Platform::AudioListener::SetVolume(1.0f);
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
    std::optional<Platform::FrameLoop> loop;
};

}  // namespace TesselGame::Testing
