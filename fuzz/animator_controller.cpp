// links: tessel_platform
// Animator controller files: any text parses to states that keep their promises or gives an
// AnimatorControllerError. Every curve passes through its keys without swinging past them, and
// an Animator plays every state of the file for a few frames, loops and events included, in a
// bounded time.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Base/Log.h"
#include "Platform/Core/FrameLoop.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Render/Resources.h"
#include "Platform/UI/Animator.h"
#include "Platform/UI/AnimatorController.h"
#include "support/FuzzCheck.h"

namespace {

constexpr const char* ControllerPath = "Animations/FuzzInput.json";
constexpr int FramesPerState = 8;
constexpr int SamplesPerSpan = 8;

void CheckCurve(const Platform::AnimationCurve& curve) {
    const std::vector<Platform::Keyframe>& keys = curve.keys;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        FUZZ_CHECK(std::isfinite(keys[i].time) && keys[i].time >= 0.0f);
        FUZZ_CHECK(std::isfinite(keys[i].value));
        FUZZ_CHECK(i == 0 || keys[i].time >= keys[i - 1].time);
    }
    // Two keys at one time are a jump: the time itself has the later key's value, so each span
    // is sampled from its start up to, not including, its end.
    for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
        const float low = std::min(keys[i].value, keys[i + 1].value);
        const float high = std::max(keys[i].value, keys[i + 1].value);
        // Rounding of the blend may step a hair outside.
        const float slack = 1e-4f * std::max({1.0f, std::abs(low), std::abs(high)});
        for (int sample = 0; sample < SamplesPerSpan; ++sample) {
            const float t = keys[i].time + (keys[i + 1].time - keys[i].time) *
                                               static_cast<float>(sample) / SamplesPerSpan;
            if (!(t < keys[i + 1].time)) {
                break;
            }
            const float value = curve.Evaluate(t);
            FUZZ_CHECK(value >= low - slack && value <= high + slack);
        }
    }
}

void CheckController(const Platform::AnimatorController& controller) {
    FUZZ_CHECK(!controller.states.empty());
    FUZZ_CHECK(controller.Find(controller.entry) != nullptr);
    std::set<std::string> names;
    for (const Platform::AnimationClip& state : controller.states) {
        FUZZ_CHECK(!state.name.empty() && names.insert(state.name).second);
        FUZZ_CHECK(std::isfinite(state.length) && state.length >= 0.0f);
        FUZZ_CHECK(!state.loop || state.length > 0.0f);
        for (const Platform::AnimationCurve* curve :
             {&state.scale, &state.rotation, &state.alpha}) {
            CheckCurve(*curve);
            FUZZ_CHECK(curve->empty() || curve->keys.back().time <= state.length);
        }
        for (const Platform::AnimationEvent& event : state.events) {
            FUZZ_CHECK(event.time >= 0.0f && event.time <= state.length && !event.function.empty());
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Platform::Log::SetQuiet(true);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::optional<Platform::AnimatorController> controller;
    try {
        controller = Platform::AnimatorController::Parse(text, ControllerPath);
    } catch (const Platform::AnimatorControllerError&) {
        return 0;
    }
    CheckController(*controller);

    Platform::Resources::Clear();
    Platform::Resources::SetReader(
        [text](const std::string& path) -> std::optional<std::vector<std::uint8_t>> {
            if (path != ControllerPath) {
                return std::nullopt;
            }
            return std::vector<std::uint8_t>(text.begin(), text.end());
        });
    {
        Platform::FrameLoop loop;
        // Inactive until the controller is named: an animator reads it when it wakes.
        Platform::GameObject* object = Platform::GameObject::Create("Animated");
        object->SetActive(false);
        auto* animator = object->AddComponent<Platform::Animator>();
        animator->controller = ControllerPath;
        object->SetActive(true);
        FUZZ_CHECK(animator->GetCurrentStateName() == controller->entry);
        loop.Run(1);
        for (const Platform::AnimationClip& state : controller->states) {
            animator->Play(state.name);
            loop.Run(FramesPerState);
            FUZZ_CHECK(std::isfinite(object->transform().localScale.x));
        }
    }
    Platform::Resources::SetReader(nullptr);
    return 0;
}
