#pragma once

#include <memory>
#include <string>

namespace Platform {

class Scene;

// The progress of one scene load. Done once the frame that performs the load has ended,
// whether the load succeeded or failed (failed() tells).
class AsyncOperation {
public:
    struct State {
        bool done = false;
        bool failed = false;
    };

    AsyncOperation() = default;
    explicit AsyncOperation(std::shared_ptr<const State> state) : state_(std::move(state)) {}

    bool isDone() const { return state_ == nullptr || state_->done; }
    bool failed() const { return state_ == nullptr || state_->failed; }

private:
    std::shared_ptr<const State> state_;
};

// Scenes are layouts (Layout.h) of the same name. A load replaces the active scene at the end of
// the frame, after the frame's destructions: the new scene is built, becomes active, every
// object of the old one is destroyed except those kept by GameObject::DontDestroyOnLoad, then
// the new objects get their Awake. A scene that cannot be built logs
// "cannot load scene <name>: <reason>" and leaves the current scene as it is. Loads requested
// while a load is performed wait for the next frame; several loads in one frame run in order.
class SceneManager {
public:
    static void LoadScene(std::string name);
    static AsyncOperation LoadSceneAsync(std::string name);
    static Scene& activeScene();
    // The objects kept across loads (PersistentSceneName).
    static Scene& persistentScene();
    // Name of the scene that holds the objects kept across loads.
    static constexpr const char* PersistentSceneName = "DontDestroyOnLoad";
};

}  // namespace Platform
