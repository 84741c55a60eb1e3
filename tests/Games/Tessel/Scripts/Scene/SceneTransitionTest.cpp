/*
 * Checks that a transition request creates a helper object, which loads the target scene in the
 * background and disappears with the old scene. The fixture uses the bare engine with a layout
 * reader that knows a single scene, so any other target fails to load. A request takes effect only
 * as frames run, so the tests look at the objects both before and after stepping the loop.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "Games/Tessel/Scripts/Scene/SceneTransitionAnimation.h"
#include "Games/Tessel/Scripts/Scene/SceneTransitionManager.h"
#include "Platform/Base/Log.h"
#include "Platform/Core/FrameLoop.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Layout.h"
#include "Platform/Core/Scene.h"
#include "Platform/Core/SceneManager.h"

namespace TesselGame::Testing {
namespace {

using Platform::GameObject;

class SceneTransition : public testing::Test {
protected:
    SceneTransition() {
        Platform::Log::SetQuiet(true);
        // Returning nothing is how the reader reports an unknown layout, which the test of the
        // failing load relies on.
        Platform::Layout::SetReader([](const std::string& name) -> std::optional<std::string> {
            if (name == "LevelScene") {
                return R"({"objects": [{"name": "LevelMap"}]})";
            }
            return std::nullopt;
        });
        // The loop is a member and therefore already exists when this body runs. That order is
        // needed, since starting the engine afresh would otherwise take the new object away.
        requester = GameObject::Create("PlayButton")->AddComponent<SceneTransitionManager>();
    }
    ~SceneTransition() override {
        Platform::Layout::SetReader(nullptr);
        Platform::Log::SetQuiet(false);
    }

    Platform::FrameLoop loop;
    SceneTransitionManager* requester = nullptr;
};

TEST_F(SceneTransition, LoadsTheSceneInTheBackgroundThroughATransitionObject) {
    requester->scene = "LevelScene";
    requester->PerformTransition();
    GameObject* transition = GameObject::Find("Transition");
    ASSERT_NE(transition, nullptr);
    // The transition object must be the last root of the scene that is still active.
    EXPECT_EQ(transition->transform().GetSiblingIndex(),
              Platform::SceneManager::activeScene().rootCount() - 1);
    EXPECT_NE(transition->GetComponent<SceneTransitionAnimation>(), nullptr);

    // One frame completes the change. The old scene's objects go with it, including the one that
    // holds `requester`, so that pointer must not be used from here on.
    loop.Run(1);
    EXPECT_EQ(Platform::SceneManager::activeScene().name(), "LevelScene");
    EXPECT_NE(GameObject::Find("LevelMap"), nullptr);
    EXPECT_EQ(GameObject::Find("Transition"), nullptr);
    EXPECT_EQ(GameObject::Find("PlayButton"), nullptr);
}

TEST_F(SceneTransition, ATargetNeverSetFailsToLoadAndTheScreenStays) {
    Platform::LogCapture log(Platform::LogLevel::Error);
    requester->PerformTransition();
    loop.Run(3);
    // Three frames but a single error: a failed load is reported once and not tried again in every
    // frame.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Lines().front().starts_with("cannot load scene <Insert scene name>: "))
        << log.Lines().front();
    // The same object, not just one of the same name, shows that the old scene was kept rather
    // than rebuilt.
    EXPECT_EQ(GameObject::Find("PlayButton"), &requester->gameObject());
}

}  // namespace
}  // namespace TesselGame::Testing
