/*
 * Checks that the end of the stage label's opening animation reaches whoever is waiting for it.
 * One test calls the completion method directly to pin down how listeners are kept. The other lets
 * an Animator play a small in-memory animation whose event names that method, and follows game
 * time past the event.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Games/Tessel/Scripts/Scene/StageOpening.h"
#include "Platform/Core/FrameLoop.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Time.h"
#include "Platform/Render/Resources.h"
#include "Platform/UI/Animator.h"

namespace TesselGame::Testing {
namespace {

TEST(StageOpening, CallsOnlyTheLastListenerAndNothingWithoutOne) {
    Platform::FrameLoop loop;
    auto* opening = Platform::GameObject::Create("Label")->AddComponent<StageOpening>();
    // Completing with no listener set must simply return.
    opening->OpeningAnimationComplete();

    std::vector<std::string> calls;
    opening->AddListener([&] { calls.push_back("first"); });
    // Adding a listener replaces the one before it, despite the name of the method, so "first" is
    // never called.
    opening->AddListener([&] { calls.push_back("second"); });
    opening->OpeningAnimationComplete();
    EXPECT_EQ(calls, std::vector<std::string>{"second"});
}

TEST(StageOpening, TheLabelsAnimationEndsIt) {
    Platform::Resources::SetReader(
        [](const std::string& path) -> std::optional<std::vector<std::uint8_t>> {
            if (path != "Animations/Opening.json") {
                return std::nullopt;
            }
            const std::string json = R"({"states": [{"name": "Opening", "length": 1.6,
                "scale": [[0, 0.2], [0.3, 1.1], [0.45, 1]],
                "events": [{"time": 1.6, "function": "OpeningAnimationComplete"}]}]})";
            return std::vector<std::uint8_t>(json.begin(), json.end());
        });
    {
        // The inner block ends the loop, and the scene with it, before the reader is taken away
        // below.
        Platform::FrameLoop loop;
        Platform::GameObject* label = Platform::GameObject::Create("beginStageAnimationLabel");
        // The label stays inactive while it is put together, so the controller and the listener
        // are both in place before the animation can start.
        label->SetActive(false);
        label->AddComponent<Platform::Animator>()->controller = "Animations/Opening.json";
        int completions = 0;
        label->AddComponent<StageOpening>()->AddListener([&] { ++completions; });
        label->SetActive(true);

        // Stops at about 1.5 s, shortly before the event at 1.6 s. The 12 frames below carry the
        // time past it.
        while (Platform::Time::time() < 1.5f) {
            loop.Step(Platform::FrameLoop::DefaultStep);
        }
        EXPECT_EQ(completions, 0);
        loop.Run(12);
        EXPECT_EQ(completions, 1);
        // The event lies at the very end of the state, so it must fire there once and not again
        // while the finished animation stays on.
        loop.Run(60);
        EXPECT_EQ(completions, 1);
    }
    Platform::Resources::SetReader(nullptr);
    Platform::Resources::Clear();
}

}  // namespace
}  // namespace TesselGame::Testing
