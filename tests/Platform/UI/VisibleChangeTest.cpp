#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Render/RenderTestSupport.h"
#include "Platform/Render/Renderer.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Render/Texture.h"
#include "Platform/Render/WorldPass.h"
#include "Platform/UI/RectMask.h"
#include "Platform/UI/Text.h"
#include "UIFixture.h"

namespace Platform {

std::ostream& operator<<(std::ostream& out, const PixelRect& r) {
    return out << "{" << r.x << ", " << r.y << ", " << r.width << ", " << r.height << "}";
}

namespace Testing {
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
        viewport = Box("Viewport", {700, 100}, {300, 200});
        viewport->AddComponent<RectMask>();
        item = ImageBox("Item", {-50, 50}, {200, 100}, viewport)->GetComponent<Image>();
        item->color = {0, 1, 0, 1};
        Step(2);
    }
    ~VisibleChange() override { WorldPass::Uninstall(); }

    // Frames drawn over a number of steps.
    long long DrawnOver(int steps) {
        const long long before = renderer->drawnFrames();
        Step(steps);
        return renderer->drawnFrames() - before;
    }

    // Another sprite of the tile's picture: drawn in one batch with it.
    void AddTwin(Vector3 at) {
        twin = GameObject::Create("Twin")->AddComponent<SpriteRenderer>();
        twin->sprite = tile->sprite;
        twin->transform().SetPosition(at);
    }

    // Compares the picture on show with the current frame drawn whole by a new renderer:
    // empty when they agree to the byte, else how many pixels differ and where the first is.
    std::string PixelsUnlikeAWholeRedraw() {
        const std::unique_ptr<Renderer> whole = Renderer::CreateOffscreen(1080, 1920);
        whole->DrawFrame();
        const std::vector<std::uint8_t> expected = whole->ReadPixels();
        const std::vector<std::uint8_t> shown = renderer->ReadPixels();
        if (shown.size() != expected.size()) {
            return "pictures of different sizes";
        }
        std::size_t differing = 0;
        std::size_t first = 0;
        for (std::size_t i = 0; i < shown.size(); i += 4) {
            if (!std::equal(shown.begin() + i, shown.begin() + i + 4, expected.begin() + i)) {
                first = differing++ == 0 ? i / 4 : first;
            }
        }
        if (differing == 0) {
            return "";
        }
        return std::to_string(differing) + " pixels differ, the first at x " +
               std::to_string(first % 1080) + ", y from the top " + std::to_string(first / 1080);
    }

    BuildData data;
    std::unique_ptr<Renderer> renderer;
    SpriteRenderer* tile = nullptr;
    SpriteRenderer* twin = nullptr;
    Text* label = nullptr;
    Image* ring = nullptr;
    GameObject* viewport = nullptr;  // cuts what is drawn under it, like a scroll view
    Image* item = nullptr;           // in the viewport, sticking out of its left side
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

// Output pixels from the top left: a screen rectangle (origin bottom left) on the 1920-pixel
// high screen.
PixelRect Pixels(int x, int y, int width, int height) {
    return {x, 1920 - y - height, width, height};
}

TEST_F(VisibleChange, OnlyThePixelsOfWhatChangedAreDrawnAgain) {
    struct Case {
        const char* what;
        std::function<void()> change;
        std::vector<PixelRect> damage;
    };
    const Case cases[] = {
        {"a sprite moved ten pixels: its old place and its new one",
         [this] {
             tile->transform().SetPosition({0.1f, 0.0f, 0.0f});
         },
         {Pixels(490, 910, 110, 100)}},
        {"a sprite faded where it stands",
         [this] { tile->color.a = 0.5f; },
         {Pixels(500, 910, 100, 100)}},
        {"an item moved inside its viewport: no further than the viewport",
         [this] {
             RectTransform::Of(item->gameObject()).SetAnchoredPosition({-100, 50});
         },
         {Pixels(700, 150, 150, 100)}},
        {"the viewport moved: what it shows of the item, before and after",
         [this] {
             RectTransform::Of(*viewport).SetAnchoredPosition({680, 100});
         },
         {Pixels(680, 150, 120, 100)}},
        {"a second sprite of the same picture, far off: only where it is",
         [this] {
             AddTwin({-3.0f, 0.0f, 0.0f});
         },
         {Pixels(190, 910, 100, 100)}},
        {"the second sprite switched off: only where it was",
         [this] { GameObject::Find("Twin")->SetActive(false); },
         {Pixels(190, 910, 100, 100)}},
        {"an object switched off: where it was drawn",
         [this] { ring->gameObject().SetActive(false); },
         {Pixels(550, 549, 150, 151)}},
        {"two changes far apart: each of them, not what lies between",
         [this] {
             tile->color.a = 1.0f;
             item->color = {1, 0, 0, 1};
         },
         {Pixels(500, 910, 100, 100), Pixels(680, 150, 100, 100)}},
        {"the window exposed: the whole screen",
         [this] { renderer->Invalidate(); },
         {Pixels(0, 0, 1080, 1920)}},
    };
    for (const Case& c : cases) {
        c.change();
        EXPECT_EQ(DrawnOver(1), 1) << c.what;
        EXPECT_EQ(renderer->LastDamage().rects(), c.damage) << c.what;
    }
}

TEST_F(VisibleChange, AfterPartialRedrawsThePictureIsThatOfAFullRedraw) {
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"a sprite moved",
         [this] {
             tile->transform().SetPosition({0.37f, -0.21f, 0.0f});
         }},
        {"a sprite moved back over its old place",
         [this] {
             tile->transform().SetPosition({0.3f, -0.15f, 0.0f});
         }},
        {"a sprite fading",
         [this] {
             tile->color = {1, 0.5f, 0.2f, 0.6f};
         }},
        {"a sprite turned", [this] { tile->transform().localRotation = 30.0f; }},
        {"the ring filling a rim pixel", [this] { ring->fillAmount += 1.0f / 943.0f; }},
        {"the ring filling further", [this] { ring->fillAmount += 3.0f / 943.0f; }},
        {"the ring emptying", [this] { ring->fillAmount -= 7.0f / 943.0f; }},
        {"a label's text", [this] { label->text = "Level 13"; }},
        {"a label fading", [this] { label->color.a = 0.4f; }},
        {"an item scrolled inside its viewport",
         [this] {
             RectTransform::Of(item->gameObject()).SetAnchoredPosition({-120, 20});
         }},
        {"the viewport moved",
         [this] {
             RectTransform::Of(*viewport).SetAnchoredPosition({650, 180});
         }},
        {"the sprite and the item changing together",
         [this] {
             tile->color = {0.2f, 1, 0.5f, 1};
             item->color = {1, 0, 1, 1};
         }},
        {"a second sprite of the same picture",
         [this] {
             AddTwin({-2.5f, 1.0f, 0.0f});
         }},
        {"the second sprite moved",
         [this] {
             twin->transform().SetPosition({-2.0f, 1.2f, 0.0f});
         }},
        {"the second sprite switched off", [this] { twin->gameObject().SetActive(false); }},
        {"the second sprite switched on again", [this] { twin->gameObject().SetActive(true); }},
        {"the first sprite switched off", [this] { tile->gameObject().SetActive(false); }},
        {"the first sprite switched on again", [this] { tile->gameObject().SetActive(true); }},
        {"the ring switched off", [this] { ring->gameObject().SetActive(false); }},
        {"the ring switched on again", [this] { ring->gameObject().SetActive(true); }},
        {"a new label between the others",
         [this] {
             GameObject* toast = Box("Toast", {300, 1200}, {500, 100});
             toast->AddComponent<Text>()->text = "Well done";
             toast->transform().SetSiblingIndex(1);
         }},
    };
    const long long wholeScreen = 1080 * 1920;
    for (const Case& c : cases) {
        c.change();
        ASSERT_EQ(DrawnOver(1), 1) << c.what;
        EXPECT_LT(renderer->LastDamage().Area(), wholeScreen / 4)
            << c.what << ": drawn again in part, within " << renderer->LastDamage().Bounds();
        EXPECT_EQ(PixelsUnlikeAWholeRedraw(), "") << c.what;
    }
}

TEST_F(VisibleChange, ASpriteCreepingWhileTheRingFillsIsNotLeftBehind) {
    // Each step draws for the ring; the sprite's third of a pixel a step is seen every other
    // step against what is on show, not lost against the step before.
    for (int step = 1; step <= 6; ++step) {
        tile->transform().SetPosition({0.0033f * step, 0.0f, 0.0f});
        ring->fillAmount += 1.0f / 943.0f;
        ASSERT_EQ(DrawnOver(1), 1) << "step " << step;
    }
    EXPECT_EQ(PixelsUnlikeAWholeRedraw(), "");
}

}  // namespace
}  // namespace Testing
}  // namespace Platform
