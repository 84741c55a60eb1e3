// links: tessel_platform
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Base/Log.h"
#include "Platform/Core/FrameLoop.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Screen.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/Font.h"
#include "Platform/Render/Renderer.h"
#include "Platform/Render/Resources.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/CanvasWalk.h"
#include "Platform/UI/Graphic.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/RichText.h"
#include "Platform/UI/ScrollRect.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/TextLayout.h"
#include "Platform/UI/UI.h"

namespace {

using namespace Platform;

// Makes the packaged files readable to Resources. A path is taken relative to TESSEL_DATA_DIR; a
// file that cannot be opened gives nullopt, while an empty one gives an empty vector. The reader
// outlives this call, so each benchmark that installs it ends with SetReader(nullptr).
void UsePackagedData() {
    Resources::SetReader([](const std::string& path) -> std::optional<std::vector<std::uint8_t>> {
        std::ifstream in(std::filesystem::path(TESSEL_DATA_DIR) / path, std::ios::binary);
        if (!in) {
            return std::nullopt;
        }
        return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
    });
}

// Returns the new object so that a caller can add its component in the same expression.
GameObject* Rectangle(const char* name, Transform& parent, Vector2 at, Vector2 size) {
    GameObject* object = GameObject::Create(name, &parent);
    RectTransform& rect = RectTransform::Of(*object);
    rect.sizeDelta = size;
    rect.SetAnchoredPosition(at);
    return object;
}

// The level map: a scroll view of nine segments with ten buttons each; a button is a circle, a
// border, its number and three stars, as on the real screen.
struct LevelMapScene {
    LevelMapScene() {
        Screen::SetSize(1080, 2340);
        GameObject::Create("MainCamera")->AddComponent<Camera>();
        GameObject* root = GameObject::Create("Canvas");
        root->AddComponent<Canvas>();
        GameObject* view = Rectangle("Viewport", root->transform(), {0, 0}, {1080, 2340});
        view->AddComponent<Image>();
        GameObject* content = Rectangle("Content", view->transform(), {0, 0}, {1080, 9 * 2400});
        for (int segment = 0; segment < 9; ++segment) {
            // Centres run from -9600 for segment 0 to 9600 for segment 8, 2400 apart, so the nine
            // maps fill the 21600 of the content evenly about its middle. The float factor
            // matters: braces would refuse a run-time int for a Vector2 coordinate.
            GameObject* map = Rectangle("Map", content->transform(),
                                        {0, -9 * 1200 + 1200 + segment * 2400.0f}, {1080, 2400});
            map->AddComponent<Image>();
            for (int slot = 0; slot < 10; ++slot) {
                // Three columns at x -250, 0 and 250, each slot 220 further along y: slot 0 is at
                // (-250, -1000), slot 4 at (0, -120) and slot 9 at (-250, 980), all inside a map
                // that reaches 1200 either way.
                GameObject* button =
                    Rectangle("btn", map->transform(),
                              {(slot % 3 - 1) * 250.0f, slot * 220.0f - 1000}, {160, 160});
                button->AddComponent<Image>();
                button->AddComponent<Button>();
                Rectangle("Border", button->transform(), {0, 0}, {170, 170})->AddComponent<Image>();
                Text* label = Rectangle("Level", button->transform(), {0, 0}, {160, 80})
                                  ->AddComponent<Text>();
                // Numbers run on across segments, from 1 to 90 (segment 8, slot 9).
                label->text = std::to_string(segment * 10 + slot + 1);
                label->alignment = TextAnchor::MiddleCenter;
                for (int star = 0; star < 3; ++star) {
                    Rectangle("Star", button->transform(), {(star - 1) * 50.0f, -90}, {44, 44})
                        ->AddComponent<Image>();
                }
            }
        }
        view->AddComponent<ScrollRect>()->content = &RectTransform::Of(*content);
        viewport = view;
    }

    // As a member it is constructed before the constructor body runs, so the engine is started
    // before the first object is created. No benchmark here steps it, so the timings hold no frame
    // updates.
    FrameLoop loop;
    GameObject* viewport = nullptr;
};

// Adds up the alpha of the visited graphics, which gives the walk a result that depends on each
// visit.
class CountingVisitor : public UIVisitor {
public:
    void VisitGraphic(Graphic&, const UINode& node) override { sum += node.alpha; }
    float sum = 0.0f;
};

// Lays out the whole map and visits every graphic: what drawing and pointer routing share.
void BM_LevelMapWalk(benchmark::State& state) {
    Log::SetQuiet(true);
    LevelMapScene scene;
    // The scene creates a single canvas, so front() has an element; the pointer is good only while
    // the scene lives.
    Canvas* canvas = Canvas::RootCanvasesInDrawOrder().front();
    for (auto _ : state) {
        // A new visitor each time starts the sum at 0, and DoNotOptimize keeps the compiler from
        // dropping the walk as unused.
        CountingVisitor visitor;
        WalkCanvas(*canvas, visitor);
        benchmark::DoNotOptimize(visitor.sum);
    }
}
BENCHMARK(BM_LevelMapWalk)->Unit(benchmark::kMicrosecond);

void BM_LevelMapRaycast(benchmark::State& state) {
    Log::SetQuiet(true);
    LevelMapScene scene;
    for (auto _ : state) {
        // The point is the middle of the 1080 by 2340 screen.
        benchmark::DoNotOptimize(UI::Raycast({540, 1170}));
    }
}
BENCHMARK(BM_LevelMapRaycast)->Unit(benchmark::kMicrosecond);

// A whole frame of the map into the offscreen renderer, labels already drawn once.
void BM_LevelMapFrame(benchmark::State& state) {
    Log::SetQuiet(true);
    SDL_Init(SDL_INIT_EVENTS);
    UsePackagedData();
    {
        // The inner block destroys the renderer, then the scene, before the reader is removed and
        // SDL shuts down.
        LevelMapScene scene;
        auto renderer = Renderer::CreateOffscreen(1080, 2340);
        renderer->DrawFrame();
        for (auto _ : state) {
            renderer->DrawFrame();
        }
    }
    Resources::SetReader(nullptr);
    SDL_Quit();
}
BENCHMARK(BM_LevelMapFrame)->Unit(benchmark::kMillisecond);

// Laying out a changed label: the tool counts text of the shop, with the real font.
void BM_ToolCountsLabelLayout(benchmark::State& state) {
    Log::SetQuiet(true);
    UsePackagedData();
    {
        auto font = Font::Load(Font::DefaultPath, 40);
        // Lets TextLayout measure with a real Font. It keeps only a reference, so the font must
        // outlive it, and it ignores the third argument of Width.
        class FontMeasure : public TextMeasure {
        public:
            explicit FontMeasure(const Font& f) : font_(f) {}
            int LineHeight() const override { return font_.LineHeight(); }
            int Width(std::string_view text, bool bold, bool) const override {
                return font_.MeasureWidth(text, bold);
            }
            bool DrawsAsEmoji(char32_t) const override { return false; }

        private:
            const Font& font_;
        } measure(*font);
        const std::string markup =
            "<#4943ad>刷新地图:</color><b><#49b544>3</color></b> 自动消除:</color><b><#49b544>2"
            "</color></b>,炸弹消除</color><b><#49b544>1</color></b>";
        TextLayoutOptions options;
        options.width = 700;
        options.height = 200;
        for (auto _ : state) {
            // Parsing is inside the timed loop along with arranging, since a changed label needs
            // both again.
            auto runs = TextLayout::Arrange(RichText::Parse(markup), options, measure);
            benchmark::DoNotOptimize(runs.data());
        }
    }
    Resources::SetReader(nullptr);
}
BENCHMARK(BM_ToolCountsLabelLayout)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
