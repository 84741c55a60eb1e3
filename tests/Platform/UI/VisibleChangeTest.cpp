#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "Platform/Render/RenderTestSupport.h"
#include "Platform/Render/Renderer.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Render/Texture.h"
#include "Platform/Render/WorldPass.h"
#include "Platform/UI/Text.h"
#include "UIFixture.h"

namespace Platform::Testing {
namespace {

// A still play-like screen (a world sprite, a label, a timer ring) drawn offscreen every step;
// each case changes one thing and counts the frames that were drawn for it.
class VisibleChange : public UITest {
protected:
    VisibleChange() : renderer(Renderer::CreateOffscreen(1080, 1920)) {
        WorldPass::Install();
        loop.SetRenderCallback([this] { renderer->DrawFrame(); });
        std::vector<std::uint8_t> white(4 * 4 * 4, 255);
        tile = GameObject::Create("Tile")->AddComponent<SpriteRenderer>();
        tile->sprite = Sprite::Create(Texture::FromPixels(4, 4, white, "white"));
        tile->sprite->pixelsPerUnit = 4.0f;  // one world unit, a hundred screen pixels
        label = Box("Label", {100, 1500}, {600, 100})->AddComponent<Text>();
        label->text = "Level 12";
        ring = ImageBox("Ring", {400, 400}, {300, 300})->GetComponent<Image>();
        ring->type = Image::Type::Filled;
        ring->fillAmount = 0.25f;  // the middle of a step of the rim below
        Step(2);
    }
    ~VisibleChange() override { WorldPass::Uninstall(); }

    // Frames drawn over a number of steps.
    long long DrawnOver(int steps) {
        const long long before = renderer->drawnFrames();
        Step(steps);
        return renderer->drawnFrames() - before;
    }

    BuildData data;
    std::unique_ptr<Renderer> renderer;
    SpriteRenderer* tile = nullptr;
    Text* label = nullptr;
    Image* ring = nullptr;
};

TEST_F(VisibleChange, AStillScreenDrawsNothingNew) {
    EXPECT_EQ(DrawnOver(30), 0);
    renderer->Invalidate();
    EXPECT_EQ(DrawnOver(30), 1) << "an exposed window is drawn once more";
}

TEST_F(VisibleChange, EachVisibleChangeDrawsOnce) {
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"a sprite moved a pixel",
         [this] {
             tile->transform().SetPosition({0.01f, 0.0f, 0.0f});
         }},
        {"a sprite's colour",
         [this] {
             tile->color = {1, 0, 0, 1};
         }},
        {"a label's text", [this] { label->text = "Level 13"; }},
        {"a label's alpha", [this] { label->color.a = 0.5f; }},
        {"the ring's fill by a pixel of its rim",
         // The rim is pi * 300 pixels long: 943 steps of a turn.
         [this] { ring->fillAmount -= 1.0f / 943.0f; }},
        {"an object switched off", [this] { ring->gameObject().SetActive(false); }},
    };
    for (const Case& c : cases) {
        c.change();
        EXPECT_EQ(DrawnOver(10), 1) << c.what;
    }
}

TEST_F(VisibleChange, ChangesBelowAPixelDrawNothing) {
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"a sprite moved a third of a pixel",
         [this] {
             tile->transform().SetPosition({0.0033f, 0.0f, 0.0f});
         }},
        {"a colour changed by less than a byte", [this] { tile->color.g = 0.999f; }},
        {"the ring's fill by a tenth of a rim pixel",
         [this] { ring->fillAmount -= 0.1f / 943.0f; }},
    };
    for (const Case& c : cases) {
        c.change();
        EXPECT_EQ(DrawnOver(10), 0) << c.what;
    }
}

TEST_F(VisibleChange, ACreepingChangeDrawsOnceItAddsUpToAPixel) {
    // A third of a pixel a step is seen on the second step, against the frame on show.
    for (int step = 1; step <= 2; ++step) {
        tile->transform().SetPosition({0.0033f * step, 0.0f, 0.0f});
        EXPECT_EQ(DrawnOver(1), step == 2 ? 1 : 0) << "step " << step;
    }
    // A timer ring running for a minute on the rim above draws far fewer frames than steps.
    long long drawn = 0;
    for (int step = 0; step < 600; ++step) {
        ring->fillAmount -= 0.5f / 3600.0f;
        drawn += DrawnOver(1);
    }
    EXPECT_GT(drawn, 50);
    EXPECT_LT(drawn, 150);
}

}  // namespace
}  // namespace Platform::Testing
