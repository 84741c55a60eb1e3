// links: tessel_game
#include <SDL.h>
#include <benchmark/benchmark.h>

#include "BareDraw.h"
#include "GameBenchData.h"

#include <chrono>
#include <string>

#include "Games/Tessel/Scripts/Level/GameDataManager.h"
#include "Games/Tessel/Scripts/LevelSelect/LevelSceneObj.h"
#include "Games/Tessel/Scripts/Scene/RunningView.h"
#include "Platform/Core/FrameLoop.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/SceneManager.h"
#include "Platform/Core/Screen.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/Renderer.h"
#include "Platform/Render/Resources.h"
#include "Platform/Render/Texture.h"
#include "Platform/Store/Preferences.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/ScrollRect.h"

namespace {

using namespace Platform;

constexpr int Width = 1080;
constexpr int Height = 2340;
constexpr int Levels = 90;

// The level map of a player who has opened every level and won all but the last, headless, in
// its own writable folder: every button reads a record.
class LevelMap {
public:
    LevelMap() {
        const TesselGame::ViewMetrics view = TesselGame::RunningView();
        for (int level = 1; level <= Levels; ++level) {
            TesselGame::GameDataManager::PreloadGameMap(level, view);
            if (level < Levels) {
                auto record = *TesselGame::GameDataManager::BaseMapInfoByLevels(level, view);
                record.starObtained = 1 + level % 3;
                TesselGame::GameDataManager::UpdateMapInfo(record);
            }
        }
    }
    // Loads the level map and steps until its buttons are built.
    void Open() {
        SceneManager::LoadScene("LevelScene");
        for (int frame = 0; frame < 10 && !Built(); ++frame) {
            loop.Step(FrameLoop::DefaultStep);
        }
    }
    bool Built() const {
        GameObject* object = GameObject::Find("LevelSceneObj");
        auto* map = object != nullptr ? object->GetComponent<TesselGame::LevelSceneObj>() : nullptr;
        return map != nullptr && map->started() && GameObject::Find("btn90") != nullptr;
    }
    ScrollRect& Scroll() const {
        return *GameObject::Find("ScrollView")->GetComponent<ScrollRect>();
    }

    FrameLoop loop;  // first: it starts the engine afresh
    GameBenchData data{Width, Height};
};

// From the request to load the screen to its first frame: 90 buttons made from their template
// and 90 records read.
void BM_LevelSceneStart(benchmark::State& state) {
    LevelMap map;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        map.Open();
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(spent.count());
        if (!map.Built()) {
            state.SkipWithError("the level map did not build");
            return;
        }
    }
}
BENCHMARK(BM_LevelSceneStart)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10)
    ->Repetitions(5)
    ->ComputeStatistics("min", [](const std::vector<double>& v) {
        return *std::min_element(v.begin(), v.end());
    });

double BareDrawSeconds(Renderer& renderer, int draws) {
    return ::BareDrawSeconds(renderer, "Images/UI/Backgrounds/Map", Width, Height, draws);
}

// A frame of the map while it scrolls, drawn offscreen at the phone's size: the content moves
// every frame, so every frame is new. "per_bare_draw" is its time over that of a bare
// full-screen picture drawn in the same run.
void BM_LevelMapScrollFrame(benchmark::State& state) {
    SDL_Init(SDL_INIT_EVENTS);
    {
        LevelMap map;
        auto renderer = Renderer::CreateOffscreen(Width, Height);
        const double bare = BareDrawSeconds(*renderer, 30);
        map.Open();
        ScrollRect& scroll = map.Scroll();
        scroll.CentreOn(RectTransform::Of(*GameObject::Find("btn45")));
        const Color clear = Camera::main()->backgroundColor;
        renderer->DrawFrame(clear);
        double spent = 0.0;
        float step = 37.0f;
        int frame = 0;
        for (auto _ : state) {
            // Up and down the middle of the map, as a finger would drag it.
            if (++frame % 40 == 0) {
                step = -step;
            }
            RectTransform& content = *scroll.content;
            content.SetAnchoredPosition(content.anchoredPosition() + Vector2{0.0f, step});
            const auto start = std::chrono::steady_clock::now();
            map.loop.Step(FrameLoop::DefaultStep);
            renderer->DrawFrame(clear);
            const std::chrono::duration<double> one = std::chrono::steady_clock::now() - start;
            state.SetIterationTime(one.count());
            spent += one.count();
        }
        state.counters["per_bare_draw"] =
            state.iterations() > 0 ? spent / static_cast<double>(state.iterations()) / bare : 0.0;
        state.counters["bare_ms"] = bare * 1000.0;
    }
    SDL_Quit();
}
BENCHMARK(BM_LevelMapScrollFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

// The map left alone once it has come to rest: "new_frames" counts the frames the renderer drew
// anew out of those asked for (a still screen should draw none).
void BM_LevelMapStillFrame(benchmark::State& state) {
    SDL_Init(SDL_INIT_EVENTS);
    {
        LevelMap map;
        auto renderer = Renderer::CreateOffscreen(Width, Height);
        map.Open();
        const Color clear = Camera::main()->backgroundColor;
        for (int i = 0; i < 120; ++i) {
            map.loop.Step(FrameLoop::DefaultStep);
            renderer->DrawFrame(clear);
        }
        const long long before = renderer->drawnFrames();
        for (auto _ : state) {
            map.loop.Step(FrameLoop::DefaultStep);
            renderer->DrawFrame(clear);
        }
        state.counters["new_frames"] = static_cast<double>(renderer->drawnFrames() - before);
        state.counters["asked"] = static_cast<double>(state.iterations());
    }
    SDL_Quit();
}
BENCHMARK(BM_LevelMapStillFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
