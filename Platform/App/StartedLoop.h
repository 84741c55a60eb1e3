#pragma once

#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "Platform/Base/Log.h"
#include "Platform/Core/FrameLoop.h"
#include "Platform/Core/SceneManager.h"

namespace Platform {

// The frame loop with the game started and the first scene asked for.
class StartedLoop {
public:
    StartedLoop(const std::vector<std::function<void()>>& startActions, const std::string& scene,
                const std::string& program) {
        for (const auto& start : startActions) {
            try {
                start();
            } catch (const std::exception& error) {
                Log::Error("cannot start " + program + ": " + error.what());
                ok_ = false;
            }
        }
        firstScene_ = SceneManager::LoadSceneAsync(scene);
    }
    FrameLoop& loop() { return loop_; }
    bool started() const { return ok_; }
    // False once the first scene has failed to load (its reason is logged).
    bool FirstSceneOk() const { return !firstScene_.isDone() || !firstScene_.failed(); }

private:
    FrameLoop loop_;
    bool ok_ = true;
    AsyncOperation firstScene_;
};

}  // namespace Platform
