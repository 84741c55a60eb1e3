// links: tessel_platform_core
#include <benchmark/benchmark.h>

#include <string>

#include "Platform/Base/Log.h"
#include "Platform/Core/Behaviour.h"
#include "Platform/Core/FrameLoop.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Tween.h"

namespace {

using Platform::Behaviour;
using Platform::FrameLoop;
using Platform::GameObject;

constexpr int kObjects = 1000;

// The least a behaviour does: read its object's place every frame.
class Spinner : public Behaviour {
public:
    void Update() override { sum += transform().position().x; }
    float sum = 0.0f;
};

// A board-like scene: one top-level object holding rows of tiles, each tile with one behaviour.
void BuildScene() {
    GameObject* board = GameObject::Create("Board");
    for (int row = 0; row * 10 < kObjects; ++row) {
        GameObject* line = GameObject::Create("Row" + std::to_string(row), &board->transform());
        for (int column = 0; column < 10; ++column) {
            GameObject* tile = GameObject::Create(
                "spirte" + std::to_string(column) + std::to_string(row), &line->transform());
            tile->transform().localPosition = {static_cast<float>(column), 0.0f, 0.0f};
            tile->AddComponent<Spinner>();
        }
    }
}

void BM_FrameOf1000Behaviours(benchmark::State& state) {
    Platform::Log::SetQuiet(true);
    FrameLoop loop;
    BuildScene();
    loop.Step(FrameLoop::DefaultStep);  // the frame of the Start calls
    for (auto _ : state) {
        loop.Step(FrameLoop::DefaultStep);
    }
    state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_FrameOf1000Behaviours)->Repetitions(10)->ReportAggregatesOnly(true);

// The same scene while every tile plays a squeeze that never ends.
void BM_FrameOf1000BehavioursWithTweens(benchmark::State& state) {
    Platform::Log::SetQuiet(true);
    FrameLoop loop;
    BuildScene();
    GameObject* board = GameObject::Find("Board");
    for (Spinner* spinner : board->GetComponentsInChildren<Spinner>()) {
        Platform::Tween::Sequence(spinner->gameObject()).ScaleTo({0.75f, 0.75f, 0.0f}, 1e6f).Play();
    }
    loop.Step(FrameLoop::DefaultStep);
    for (auto _ : state) {
        loop.Step(FrameLoop::DefaultStep);
    }
    state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_FrameOf1000BehavioursWithTweens)->Repetitions(10)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
