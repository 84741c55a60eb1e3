// links: tessel_game
#include <SDL.h>
#include <benchmark/benchmark.h>

#include "BareDraw.h"
#include "GameBenchData.h"

#include <chrono>
#include <memory>
#include <string>

#include "Games/Tessel/Scripts/Level/GameDataManager.h"
#include "Games/Tessel/Scripts/Play/GameSceneManager.h"
#include "Games/Tessel/Scripts/Player/PreferenceKeys.h"
#include "Platform/Core/FrameLoop.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/SceneManager.h"
#include "Platform/Core/Screen.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/Renderer.h"
#include "Platform/Render/Resources.h"
#include "Platform/Render/Texture.h"
#include "Platform/Render/WorldPass.h"
#include "Platform/Store/Preferences.h"

namespace {

using namespace Platform;

constexpr int Width = 1080;
constexpr int Height = 2340;
// The largest board of the phone screen class.
constexpr int LargestLevel = 90;

// The play screen of the largest level, headless, in its own writable folder, once the opening
// is over.
class PlayScreen {
public:
    PlayScreen() {
        Preferences::SetInt(TesselGame::PreferenceKeys::CurrentGameLevel.name, LargestLevel);
        SceneManager::LoadScene("GameScene");
        for (int frame = 0; frame < 600 && !Playing(); ++frame) {
            loop.Step(FrameLoop::DefaultStep);
        }
    }

    TesselGame::GameSceneManager* game() const {
        GameObject* object = GameObject::Find("GameDataObject");
        return object != nullptr ? object->GetComponent<TesselGame::GameSceneManager>() : nullptr;
    }
    bool Playing() const {
        const TesselGame::GameSceneManager* scene = game();
        return scene != nullptr && scene->started() &&
               scene->gameStatus == TesselGame::GameStatus::Normal;
    }
    // One frame of play; the clock is held back so the level never runs out of time.
    void Frame() {
        game()->session.SetElapsed(0.0f);
        loop.Step(FrameLoop::DefaultStep);
    }

    FrameLoop loop;  // first: it starts the engine afresh
    GameBenchData data{Width, Height};
};

void BM_PlayFrameUpdate(benchmark::State& state) {
    PlayScreen screen;
    if (!screen.Playing()) {
        state.SkipWithError("the play screen did not start");
        return;
    }
    for (auto _ : state) {
        screen.Frame();
    }
    state.counters["tiles"] = screen.game()->session.board().FilledCount();
}
BENCHMARK(BM_PlayFrameUpdate)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

double BareDrawSeconds(Renderer& renderer, int draws) {
    return ::BareDrawSeconds(renderer, "Images/UI/Backgrounds/Game", Width, Height, draws);
}

void BM_BareBackgroundDraw(benchmark::State& state) {
    SDL_Init(SDL_INIT_EVENTS);
    {
        PlayScreen screen;  // the packaged data, nothing drawn of it
        auto renderer = Renderer::CreateOffscreen(Width, Height);
        for (auto _ : state) {
            state.PauseTiming();
            const double seconds = BareDrawSeconds(*renderer, 1);
            state.ResumeTiming();
            state.SetIterationTime(seconds);
        }
    }
    SDL_Quit();
}
BENCHMARK(BM_BareBackgroundDraw)->UseManualTime()->Unit(benchmark::kMillisecond);

// A frame of play drawn offscreen at the phone's size. "per_bare_draw" is its time over that of
// the bare background draw, measured in the same run.
void BM_PlayFrameRendered(benchmark::State& state) {
    SDL_Init(SDL_INIT_EVENTS);
    {
        PlayScreen screen;
        auto renderer = Renderer::CreateOffscreen(Width, Height);
        const double bare = BareDrawSeconds(*renderer, 30);
        WorldPass::Install();
        const Color clear = Camera::main()->backgroundColor;
        renderer->DrawFrame(clear);
        double spent = 0.0;
        for (auto _ : state) {
            const auto start = std::chrono::steady_clock::now();
            screen.Frame();
            renderer->Invalidate();
            renderer->DrawFrame(clear);
            const std::chrono::duration<double> frame = std::chrono::steady_clock::now() - start;
            state.SetIterationTime(frame.count());
            spent += frame.count();
        }
        state.counters["per_bare_draw"] =
            state.iterations() > 0 ? spent / static_cast<double>(state.iterations()) / bare : 0.0;
        WorldPass::Uninstall();
    }
    SDL_Quit();
}
BENCHMARK(BM_PlayFrameRendered)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
