/*
 * Draws UI into an offscreen 1080 x 1920 picture and checks single pixels read back from it: draw
 * order, alpha, materials, radial fills, masks, slicing and text colour. The drawing fixture lays
 * a blue sprite behind the canvas, so pure blue at a point means no UI covered it. Those tests set
 * components up first and then read pixels; reading through the fixture's helper steps the loop,
 * whose render callback draws the frame. Two tests use the plain UITest fixture, since they look
 * at component state alone: one builds an image from a JSON layout, the other runs an alpha fade
 * over time.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Platform/Core/Layout.h"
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
#include "Platform/UI/UIComponents.h"
#include "UIFixture.h"

namespace Platform::Testing {
namespace {

// Canvases drawn offscreen over a blue world.
class CanvasDrawing : public UITest {
protected:
    // The picture has the size the tests assume for the canvas, so they use canvas units and pixel
    // coordinates interchangeably. Another size here would shift the sampled points off their
    // targets.
    CanvasDrawing() : renderer(Renderer::CreateOffscreen(1080, 1920)) {
        WorldPass::Install();
        // Drawing happens inside the loop's step, so pixels read after a Step show the state that
        // step left behind.
        loop.SetRenderCallback([this] { renderer->DrawFrame(); });
        std::vector<std::uint8_t> blue{0, 0, 255, 255};
        auto backdrop = GameObject::Create("Backdrop")->AddComponent<SpriteRenderer>();
        backdrop->sprite = Sprite::Create(Texture::FromPixels(1, 1, blue, "blue"));
        // At 1/20 pixel per unit the 1 x 1 texture is 20 units on a side, more than the view's
        // height of 19.2.
        backdrop->sprite->pixelsPerUnit = 1.0f / 20.0f;  // one pixel covers the whole view
    }
    // Pairs with the Install in the constructor, so the pass does not stay installed after the
    // test.
    ~CanvasDrawing() override { WorldPass::Uninstall(); }

    // Without a sprite the image draws as a flat rectangle of its colour, which lets tests compare
    // exact pixel values.
    GameObject* Filled(const char* name, Vector2 at, Vector2 size, Color color,
                       GameObject* parent = nullptr) {
        GameObject* object = ImageBox(name, at, size, parent);
        object->GetComponent<Image>()->color = color;
        return object;
    }

    // Steps before reading, so changes made since the last call are drawn; two calls in a row
    // therefore read two different frames. The coordinates count from the lower left, like the
    // canvas positions.
    Rgba At(int x, int y) {
        Step();
        return PixelAt(renderer->ReadPixels(), 1080, 1920, x, y);
    }

    std::unique_ptr<Renderer> renderer;
};

// Red covers 100 to 500 on both axes and green 300 to 700, so they overlap at (350, 350), while
// (150, 150) is red alone and (50, 50) is neither.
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
    // White fills the screen on the lower canvas: it shows at (50, 50), where the first canvas is
    // empty, and stays hidden under red at (350, 350).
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
    // The colour's alpha and this one multiply: 0.5 x 0.5 = 0.25. Over blue that gives red 0.25 x
    // 255, about 64, while blue stays at 255 because both layers have it in full.
    half->SetAlpha(0.5f);
    Image* grey = Filled("Tool", {400, 0}, {200, 200}, {1, 1, 1, 1})->GetComponent<Image>();
    std::vector<std::uint8_t> green{0, 255, 0, 255};
    grey->sprite = Sprite::Create(Texture::FromPixels(1, 1, green, "green"));
    grey->material = GreyMaterial();
    Rgba quarter = At(100, 100);
    EXPECT_NEAR(quarter.r, 64, 2);
    EXPECT_NEAR(quarter.b, 255, 2);  // a quarter of white over blue
    Rgba toolPixel = At(500, 100);
    // Equal channels show that the green picture lost its hue. The last check rules out plain
    // black, which would also have equal channels.
    EXPECT_EQ(toolPixel.r, toolPixel.g);
    EXPECT_EQ(toolPixel.g, toolPixel.b);
    EXPECT_GT(toolPixel.g, 0);
}

TEST_F(CanvasDrawing, ARadialFillShowsTheSweptPartOnly) {
    Image* ring =
        Filled("CircleBarAnimation", {100, 100}, {400, 400}, {1, 1, 1, 1})->GetComponent<Image>();
    ring->type = Image::Type::Filled;
    // The box is centred on (300, 300), so the three points below sample its upper right, upper
    // left and lower right quarters.
    ring->fillAmount = 0.25f;  // from the top, clockwise: the upper right quarter
    EXPECT_EQ(At(400, 400), (Rgba{255, 255, 255, 255}));
    EXPECT_EQ(At(200, 400), (Rgba{0, 0, 255, 255}));
    EXPECT_EQ(At(400, 200), (Rgba{0, 0, 255, 255}));
    // An empty fill must draw nothing at all, not a sliver or the full picture.
    ring->fillAmount = 0.0f;
    EXPECT_EQ(At(400, 400), (Rgba{0, 0, 255, 255}));
}

TEST_F(CanvasDrawing, AMaskCutsItsChildrenToItsRectangle) {
    GameObject* viewport = Box("Viewport", {100, 100}, {200, 200});
    viewport->AddComponent<RectMask>();
    // The position is relative to the viewport, so the map spans 0 to 600 on screen and lies under
    // all three sampled points. Just the mask, 100 to 300, decides which of them are red.
    Filled("Map", {-100, -100}, {600, 600}, {1, 0, 0, 1}, viewport);
    EXPECT_EQ(At(150, 150), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(At(50, 50), (Rgba{0, 0, 255, 255}));
    EXPECT_EQ(At(350, 150), (Rgba{0, 0, 255, 255}));
}

// A 48 x 48 frame of 16 px bands: red lower-left and yellow upper-right corners, magenta for
// the other two, green edges, a white middle. The software rasteriser may land a band's edge up
// to a texel off, so the checks stay well inside the bands.
std::shared_ptr<Sprite> FramePicture() {
    constexpr int Side = 48, Band = 16;
    // [band up from the bottom][band across from the left]: r, g, b
    constexpr std::uint8_t Colours[3][3][3] = {
        {{255, 0, 0}, {0, 255, 0}, {255, 0, 255}},
        {{0, 255, 0}, {255, 255, 255}, {0, 255, 0}},
        {{255, 0, 255}, {0, 255, 0}, {255, 255, 0}},
    };
    std::vector<std::uint8_t> rgba;
    // The texture takes its top row first while the colour table starts at the bottom, so the rows
    // run downwards: row 47 comes first and falls in band 47 / 16 = 2, the table's last.
    for (int row = Side - 1; row >= 0; --row) {  // top row first
        for (int column = 0; column < Side; ++column) {
            const std::uint8_t* c = Colours[row / Band][column / Band];
            rgba.insert(rgba.end(), {c[0], c[1], c[2], 255});
        }
    }
    return Sprite::Create(Texture::FromPixels(Side, Side, rgba, "frame"));
}

TEST_F(CanvasDrawing, ASlicedImageKeepsItsCornersAsTheRectGrows) {
    constexpr Rgba Red{255, 0, 0, 255}, Yellow{255, 255, 0, 255}, Green{0, 255, 0, 255},
        White{255, 255, 255, 255}, Blue{0, 0, 255, 255};
    GameObject* object = ImageBox("Panel", {100, 100}, {200, 200});
    Image* panel = object->GetComponent<Image>();
    panel->sprite = FramePicture();
    panel->type = Image::Type::Sliced;
    panel->border = {16, 16, 16, 16};
    // A border of 16 px divided by 0.4 gives 40 units, so on this 200 unit panel the corners end
    // at 140 and begin again at 260.
    panel->pixelsPerUnitMultiplier = 0.4f;  // 40 px corners
    EXPECT_EQ(At(115, 115), Red);
    EXPECT_EQ(At(285, 285), Yellow);
    EXPECT_EQ(At(200, 115), Green);
    EXPECT_EQ(At(200, 200), White);

    // Stretched like a Simple image, the red corner would reach (367, 300).
    RectTransform::Of(*object).sizeDelta = {800, 600};
    EXPECT_EQ(At(115, 115), Red);
    EXPECT_EQ(At(885, 685), Yellow);
    // This point and the next lie inside the area a stretched red corner would cover, so green
    // here shows that the corner kept its 40 px.
    EXPECT_EQ(At(300, 115), Green);
    EXPECT_EQ(At(115, 250), Green);
    EXPECT_EQ(At(500, 400), White);

    // Leaving out the centre opens a hole to the world behind, while the edges go on drawing.
    panel->fillCenter = false;
    EXPECT_EQ(At(500, 400), Blue);
    EXPECT_EQ(At(300, 115), Green);
}

// Places a simple and a sliced image side by side with the same picture, tint, alpha and mask. The
// picture has one colour throughout, so wherever the sliced image is sampled it must match the
// simple one.
TEST_F(CanvasDrawing, ASlicedImageIsTintedGreyedAndClippedLikeASimpleOne) {
    std::vector<std::uint8_t> orange{255, 128, 0, 255};
    auto picture = Sprite::Create(Texture::FromPixels(1, 1, orange, "orange"));
    GameObject* viewport = Box("Viewport", {0, 0}, {1080, 300});
    viewport->AddComponent<RectMask>();
    Image* images[2] = {};
    for (int i = 0; i < 2; ++i) {
        // The images span x 100 to 400 and 500 to 800, and y 100 to 500, so the viewport's top at
        // 300 cuts both halfway up.
        Image* image = Filled(i == 0 ? "Simple" : "Sliced", {100.0f + 400.0f * i, 100}, {300, 400},
                              {0.6f, 1.0f, 0.4f, 0.5f}, viewport)
                           ->GetComponent<Image>();
        image->sprite = picture;
        image->SetAlpha(0.8f);
        images[i] = image;
    }
    images[1]->type = Image::Type::Sliced;
    // The picture is one pixel wide, so its border is a fraction of a pixel: 0.4 / 0.01 gives the
    // 40 px corners.
    images[1]->border = {0.4f, 0.4f, 0.4f, 0.4f};
    images[1]->pixelsPerUnitMultiplier = 0.01f;  // 40 px corners
    // The null pointer comes first and stands for drawing without a material of its own; the
    // second round repeats the checks in grey.
    for (const std::shared_ptr<Material>& material :
         {std::shared_ptr<Material>(), GreyMaterial()}) {
        for (Image* image : images) {
            image->material = material;
        }
        SCOPED_TRACE(material ? material->name : "no material");
        Rgba simple = At(250, 250);
        // Guards the comparisons below: if neither image were drawn, both would read blue and
        // still be equal.
        EXPECT_NE(simple, (Rgba{0, 0, 255, 255}));
        EXPECT_EQ(At(520, 120), simple) << "in a corner";
        EXPECT_EQ(At(650, 120), simple) << "on an edge";
        EXPECT_EQ(At(650, 250), simple) << "in the middle";
        // Lies in the sliced image's upper left corner piece, which reaches up to 500, but above
        // the mask's edge at 300.
        EXPECT_EQ(At(520, 480), (Rgba{0, 0, 255, 255})) << "cut by the mask";
    }
}

TEST_F(UITest, ALayoutMakesASlicedImage) {
    // The layout names its component by the string "Image", so the component types are registered
    // before it is instantiated.
    RegisterUIComponents();
    Layout::SetReader([](const std::string& name) -> std::optional<std::string> {
        if (name != "Button") {
            return std::nullopt;
        }
        return R"({"name": "Button", "components": [{"type": "Image", "imageType": 1,
                   "border": [44, 40, 36, 48], "pixelsPerUnitMultiplier": 2,
                   "fillCenter": false}]})";
    });
    GameObject* button = Layout::Instantiate("Button", &canvasObject->transform());
    // Cleared before the checks, because a failing ASSERT returns from the test early and would
    // leave the reader set for later ones.
    Layout::SetReader(nullptr);
    Image* image = button->GetComponent<Image>();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->type, Image::Type::Sliced);
    // The four values differ from one another, so sides read in the wrong order would fail here.
    EXPECT_EQ(image->border, (SliceBorder{44, 40, 36, 48}));
    EXPECT_EQ(image->pixelsPerUnitMultiplier, 2.0f);
    EXPECT_FALSE(image->fillCenter);
}

TEST_F(CanvasDrawing, ALabelDrawsEachRunInItsOwnColour) {
    BuildData data;
    Text* label = Box("Score", {0, 1700}, {1080, 200})->AddComponent<Text>();
    label->fontSize = 120;
    label->text = "<#FF0000>■</color><#00FF00>■</color>";
    // Black as the base colour means a run that ignored its tag would raise neither counter.
    label->color = {0, 0, 0, 1};
    Step();
    int reds = 0, greens = 0;
    // Reads the frame once and samples it on a grid; calling At for each point would step the loop
    // thousands of times.
    std::vector<std::uint8_t> pixels = renderer->ReadPixels();
    for (int y = 1700; y < 1900; y += 2) {
        for (int x = 0; x < 400; x += 2) {
            Rgba p = PixelAt(pixels, 1080, 1920, x, y);
            // The thresholds leave room for blended glyph edges, and the blue backdrop passes
            // neither test.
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

    // With game time stopped, the fade below must not move in 30 steps, though it lasts just 0.2
    // s.
    Time::SetTimeScale(0.0f);
    background->CrossFadeAlpha(0.0f, 0.2f, false);
    Step(30);
    EXPECT_EQ(background->alpha(), 1.0f);
    background->CrossFadeAlpha(0.0f, 0.2f, true);
    // Twelve steps make up the 0.2 s; the thirteenth leaves room for rounding before the exact
    // comparison.
    Step(13);
    EXPECT_EQ(background->alpha(), 0.0f);
    // The time scale is static state, so it is put back for the tests that follow.
    Time::SetTimeScale(1.0f);
}

}  // namespace
}  // namespace Platform::Testing
