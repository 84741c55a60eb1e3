#include <gtest/gtest.h>

#include <memory>

#include "Platform/Core/Time.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/RenderTestSupport.h"
#include "Platform/Render/Renderer.h"
#include "Platform/Render/Resources.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Render/Texture.h"
#include "Platform/Render/WorldPass.h"
#include "Platform/UI/RectMask.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/UI.h"
#include "UIFixture.h"

namespace Platform::Testing {
namespace {

// Canvases drawn offscreen over a blue world.
class CanvasDrawing : public UITest {
protected:
    CanvasDrawing() : renderer(Renderer::CreateOffscreen(1080, 1920)) {
        WorldPass::Install();
        loop.SetRenderCallback([this] { renderer->DrawFrame(); });
        std::vector<std::uint8_t> blue{0, 0, 255, 255};
        auto backdrop = GameObject::Create("Backdrop")->AddComponent<SpriteRenderer>();
        backdrop->sprite = Sprite::Create(Texture::FromPixels(1, 1, blue, "blue"));
        backdrop->sprite->pixelsPerUnit = 1.0f / 20.0f;  // one pixel covers the whole view
    }
    ~CanvasDrawing() override { WorldPass::Uninstall(); }

    GameObject* Filled(const char* name, Vector2 at, Vector2 size, Color color,
                       GameObject* parent = nullptr) {
        GameObject* object = ImageBox(name, at, size, parent);
        object->GetComponent<Image>()->color = color;
        return object;
    }

    Rgba At(int x, int y) {
        Step();
        return PixelAt(renderer->ReadPixels(), 1080, 1920, x, y);
    }

    std::unique_ptr<Renderer> renderer;
};

TEST_F(CanvasDrawing, TheCanvasCoversTheWorldInSiblingOrder) {
    GameObject* red = Filled("Red", {100, 100}, {400, 400}, {1, 0, 0, 1});
    Filled("Green", {300, 300}, {400, 400}, {0, 1, 0, 1});
    EXPECT_EQ(At(50, 50), (Rgba{0, 0, 255, 255})) << "the world shows where the canvas is empty";
    EXPECT_EQ(At(150, 150), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(At(350, 350), (Rgba{0, 255, 0, 255})) << "the later sibling is on top";
    red->transform().SetAsLastSibling();
    EXPECT_EQ(At(350, 350), (Rgba{255, 0, 0, 255}));

    // A canvas made later but sorted lower draws below, and the pointer sees it so too.
    canvas->sortingOrder = 5;
    GameObject* lower = GameObject::Create("LowerCanvas");
    lower->AddComponent<Canvas>();
    GameObject* white = Filled("White", {0, 0}, {1080, 1920}, {1, 1, 1, 1}, lower);
    EXPECT_EQ(At(350, 350), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(At(50, 50), (Rgba{255, 255, 255, 255}));
    EXPECT_EQ(UI::Raycast({350, 350}), red);
    EXPECT_EQ(UI::Raycast({50, 50}), white);
}

TEST_F(CanvasDrawing, AlphasMultiplyAndTheGreyMaterialDesaturates) {
    Image* half = Filled("Half", {0, 0}, {200, 200}, {1, 1, 1, 0.5f})->GetComponent<Image>();
    half->SetAlpha(0.5f);
    Image* grey = Filled("Tool", {400, 0}, {200, 200}, {1, 1, 1, 1})->GetComponent<Image>();
    std::vector<std::uint8_t> green{0, 255, 0, 255};
    grey->sprite = Sprite::Create(Texture::FromPixels(1, 1, green, "green"));
    grey->material = Resources::Load<Material>("Materials/TesselGray");
    Rgba quarter = At(100, 100);
    EXPECT_NEAR(quarter.r, 64, 2);
    EXPECT_NEAR(quarter.b, 255, 2);  // a quarter of white over blue
    Rgba toolPixel = At(500, 100);
    EXPECT_EQ(toolPixel.r, toolPixel.g);
    EXPECT_EQ(toolPixel.g, toolPixel.b);
    EXPECT_GT(toolPixel.g, 0);
}

TEST_F(CanvasDrawing, ARadialFillShowsTheSweptPartOnly) {
    Image* ring =
        Filled("CircleBarAnimation", {100, 100}, {400, 400}, {1, 1, 1, 1})->GetComponent<Image>();
    ring->type = Image::Type::Filled;
    ring->fillAmount = 0.25f;  // from the top, clockwise: the upper right quarter
    EXPECT_EQ(At(400, 400), (Rgba{255, 255, 255, 255}));
    EXPECT_EQ(At(200, 400), (Rgba{0, 0, 255, 255}));
    EXPECT_EQ(At(400, 200), (Rgba{0, 0, 255, 255}));
    ring->fillAmount = 0.0f;
    EXPECT_EQ(At(400, 400), (Rgba{0, 0, 255, 255}));
}

TEST_F(CanvasDrawing, AMaskCutsItsChildrenToItsRectangle) {
    GameObject* viewport = Box("Viewport", {100, 100}, {200, 200});
    viewport->AddComponent<RectMask>();
    Filled("Map", {-100, -100}, {600, 600}, {1, 0, 0, 1}, viewport);
    EXPECT_EQ(At(150, 150), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(At(50, 50), (Rgba{0, 0, 255, 255}));
    EXPECT_EQ(At(350, 150), (Rgba{0, 0, 255, 255}));
}

TEST_F(CanvasDrawing, ALabelDrawsEachRunInItsOwnColour) {
    BuildData data;
    Text* label = Box("Score", {0, 1700}, {1080, 200})->AddComponent<Text>();
    label->fontSize = 120;
    label->text = "<#FF0000>■</color><#00FF00>■</color>";
    label->color = {0, 0, 0, 1};
    Step();
    int reds = 0, greens = 0;
    std::vector<std::uint8_t> pixels = renderer->ReadPixels();
    for (int y = 1700; y < 1900; y += 2) {
        for (int x = 0; x < 400; x += 2) {
            Rgba p = PixelAt(pixels, 1080, 1920, x, y);
            reds += p.r > 200 && p.g < 50 ? 1 : 0;
            greens += p.g > 200 && p.r < 50 ? 1 : 0;
        }
    }
    EXPECT_GT(reds, 100);
    EXPECT_GT(greens, 100);
}

TEST_F(UITest, ACrossFadeRunsOnGameTimeUnlessToldOtherwise) {
    Image* background = ImageBox("PopupBackground", {0, 0}, {1080, 1920})->GetComponent<Image>();
    background->SetAlpha(0.0f);
    background->CrossFadeAlpha(1.0f, 0.4f, false);
    Step(12);  // 0.2 s
    EXPECT_NEAR(background->alpha(), 0.5f, 0.01f);
    Step(12);
    EXPECT_EQ(background->alpha(), 1.0f);

    Time::SetTimeScale(0.0f);
    background->CrossFadeAlpha(0.0f, 0.2f, false);
    Step(30);
    EXPECT_EQ(background->alpha(), 1.0f);
    background->CrossFadeAlpha(0.0f, 0.2f, true);
    Step(13);
    EXPECT_EQ(background->alpha(), 0.0f);
    Time::SetTimeScale(1.0f);
}

}  // namespace
}  // namespace Platform::Testing
