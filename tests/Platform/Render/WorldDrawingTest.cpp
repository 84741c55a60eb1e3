/*
 * Draws small scenes offscreen and reads back single pixels to check scale, tint, order,
 * visibility, scene changes and lines. The fixture sets the screen size, installs the world pass
 * and creates a camera and two pictures; a test then adds objects and asks for pixels. Asking for
 * a pixel draws a new frame, so a changed component shows in the next check without stepping the
 * loop. The pictures are 20 pixels wide, which is 0.2 units and again 20 pixels on this screen.
 */
#include <gtest/gtest.h>

#include "Platform/Core/ComponentRegistry.h"
#include "Platform/Core/FrameLoop.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Layout.h"
#include "Platform/Core/SceneManager.h"
#include "Platform/Core/Screen.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/LineRenderer.h"
#include "Platform/Render/Renderer.h"
#include "Platform/Render/Resources.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Render/WorldPass.h"
#include "RenderTestSupport.h"

namespace Platform {
namespace {

using Testing::PixelAt;
using Testing::Rgba;

constexpr int Width = 100;
constexpr int Height = 200;
constexpr Rgba Black{0, 0, 0, 255};
constexpr Rgba Red{255, 0, 0, 255};
constexpr Rgba Green{0, 255, 0, 255};

// A 100x200 screen whose camera shows one world unit as 100 pixels, centred on the origin: the
// world point (x, y) is the pixel (50 + 100 x, 100 + 100 y).
class WorldDrawing : public ::testing::Test {
protected:
    WorldDrawing() {
        Screen::SetSize(Width, Height);
        WorldPass::Install();
        GameObject* camera = GameObject::Create("MainCamera");
        camera->transform().localPosition = {0, 0, -10};
        // The orthographic size is half the height of the view, so 2 units fill 200 pixels and the
        // 100 pixels of width show 1 unit.
        camera->AddComponent<Camera>()->orthographicSize = 1.0f;
        data.Add("Images/Red.png", Testing::PngBytes(20, 20, {1, 0, 0, 1}));
        data.Add("Images/White.png", Testing::PngBytes(20, 20, {1, 1, 1, 1}));
    }
    // The pass and the screen size are shared by the whole process, so they are put back for the
    // tests that follow. This body runs before the members are destroyed, so the pass goes while
    // the renderer and the loop still exist.
    ~WorldDrawing() override {
        WorldPass::Uninstall();
        Screen::SetSize(Screen::DefaultWidth, Screen::DefaultHeight);
    }

    // The picture's name also names the object, and it must be one of those the fixture added. The
    // position is local to the parent, so a scaled parent moves the sprite as well as enlarging
    // it.
    SpriteRenderer* MakeSprite(const char* picture, Vector2 at, Transform* parent = nullptr) {
        GameObject* object = GameObject::Create(picture, parent);
        object->transform().localPosition = {at.x, at.y, 0};
        auto* sprite = object->AddComponent<SpriteRenderer>();
        sprite->sprite = Resources::Load<Sprite>(std::string("Images/") + picture);
        return sprite;
    }

    Rgba At(int x, int y) {
        renderer->DrawFrame({0, 0, 0, 1});
        return PixelAt(renderer->ReadPixels(), Width, Height, x, y);
    }

    // Members are built in this order before the constructor's body runs, so the loop and the data
    // exist by the time it creates the camera and adds the pictures. They are destroyed in reverse
    // order, the loop last.
    FrameLoop loop;
    Testing::InMemoryData data;
    std::unique_ptr<Renderer> renderer = Renderer::CreateOffscreen(Width, Height);
};

TEST_F(WorldDrawing, ASpriteIsOneHundredPixelsAUnitTimesItsWorldScale) {
    MakeSprite("Red", {0.3f, 0.4f});  // pixel (80, 140), 20 wide
    EXPECT_EQ(At(80, 140), Red);
    // The sprite spans x from 70 to 90, so 88 is inside and 95 outside.
    EXPECT_EQ(At(88, 140), Red);
    EXPECT_EQ(At(95, 140), Black);

    GameObject* board = GameObject::Create("Board");
    board->transform().localScale = {2, 2, 1};
    // The parent doubles the offset too: -0.15 becomes -0.3 units, which is pixel 50 - 30 = 20,
    // and -0.2 becomes -0.4, pixel 60. The sprite then covers x 0 to 40 and y 40 to 80.
    MakeSprite("Red", {-0.15f, -0.2f}, &board->transform());  // pixel (20, 60), 40 wide
    EXPECT_EQ(At(38, 60), Red) << "doubled by the parent's scale";
    EXPECT_EQ(At(2, 78), Red);
    EXPECT_EQ(At(20, 82), Black);
}

TEST_F(WorldDrawing, TintAlphaAndTheGreyMaterialChangeTheColour) {
    SpriteRenderer* sprite = MakeSprite("White", {0, 0});
    sprite->color = Color::FromBytes(0, 80, 114, 255);
    // White times the tint is the tint itself.
    EXPECT_EQ(At(50, 100), (Rgba{0, 80, 114, 255}));
    sprite->SetAlpha(0.0f);
    EXPECT_EQ(At(50, 100), Black);
    EXPECT_EQ(sprite->alpha(), 0.0f);

    SpriteRenderer* red = MakeSprite("Red", {0, 0});
    red->material = Testing::GreyMaterial();
    // Pure red weighs about 0.3 in the grey value, and 0.299 x 255 is 76 after rounding. All three
    // channels get it.
    EXPECT_EQ(At(50, 100), (Rgba{76, 76, 76, 255}));
}

TEST_F(WorldDrawing, HigherOrdersCoverLowerOnesAndEqualOrdersFollowTheHierarchy) {
    SpriteRenderer* green = MakeSprite("White", {0, 0});
    green->color = {0, 1, 0, 1};
    green->sortingOrder = 1;
    MakeSprite("Red", {0, 0});
    EXPECT_EQ(At(50, 100), Green) << "order 1 over order 0, though drawn first in the hierarchy";

    green->sortingOrder = 0;
    EXPECT_EQ(At(50, 100), Red) << "equal orders: the later object is on top";

    SpriteRenderer* child = MakeSprite("White", {0, 0}, &green->transform());
    child->color = {0, 0, 1, 1};
    child->transform().SetAsFirstSibling();
    // The walk goes down before it goes across: first object, its child, then the red one, which
    // ends on top.
    EXPECT_EQ(At(50, 100), Red) << "the child of the first object is still below the second";
    child->sortingOrder = 2;
    // Sorting orders are compared across the whole scene, not within a parent: 2 beats the 0 of
    // both other sprites.
    EXPECT_EQ(At(50, 100), (Rgba{0, 0, 255, 255}));
}

TEST_F(WorldDrawing, AnObjectIsDrawnBeforeItsChildren) {
    SpriteRenderer* parent = MakeSprite("Red", {0, 0});
    SpriteRenderer* child = MakeSprite("White", {0, 0}, &parent->transform());
    child->color = {0, 1, 0, 1};
    EXPECT_EQ(At(50, 100), Green);
}

TEST_F(WorldDrawing, ObjectsKeptAcrossSceneLoadsAreStillDrawn) {
    // The new scene brings its own camera, because the fixture's camera goes away with the old
    // scene.
    Layout::SetReader([](const std::string& name) -> std::optional<std::string> {
        return name == "Empty" ? std::optional<std::string>(R"({"objects": [
            {"name": "MainCamera", "position": [0, 0, -10],
             "components": [{"type": "Camera", "orthographicSize": 1}]}]})")
                               : std::nullopt;
    });
    // The layout names its component type as text, so the type has to be registered before the
    // scene loads.
    ComponentRegistry::Register<Camera>("Camera");
    SpriteRenderer* kept = MakeSprite("Red", {0, 0});
    GameObject::DontDestroyOnLoad(&kept->gameObject());
    MakeSprite("White", {0.3f, 0});
    SceneManager::LoadScene("Empty");
    // The reader is removed only after this step, so the layout can be read whether the load
    // happens in the call or in the step.
    loop.Step(FrameLoop::DefaultStep);
    Layout::SetReader(nullptr);
    EXPECT_EQ(At(80, 100), Black) << "the old scene is gone";
    EXPECT_EQ(At(50, 100), Red);
}

TEST_F(WorldDrawing, InactiveObjectsAndDisabledDrawersAreNotDrawn) {
    SpriteRenderer* sprite = MakeSprite("Red", {0, 0});
    sprite->enabled = false;
    EXPECT_EQ(At(50, 100), Black);
    sprite->enabled = true;
    GameObject* parent = GameObject::Create("Hidden");
    // The parent sits at the origin, so the sprite still covers the pixel and nothing but the
    // active state can hide it.
    sprite->transform().SetParent(&parent->transform());
    parent->SetActive(false);
    EXPECT_EQ(At(50, 100), Black);
    parent->SetActive(true);
    EXPECT_EQ(At(50, 100), Red);
}

TEST_F(WorldDrawing, ALineIsDrawnThroughItsPointsAtItsWidth) {
    GameObject* object = GameObject::Create("lineAnimation");
    auto* line = object->AddComponent<LineRenderer>();
    line->widthMultiplier = 0.1f;
    line->startColor = line->endColor = Color::FromBytes(253, 114, 144);
    line->numCornerVertices = 5;
    line->numCapVertices = 5;
    // In pixels the line runs from (20, 50) to (80, 50) and up to (80, 150). Its width of 0.1
    // units is 10 pixels, 5 on either side, so y 53 is on it and 57 is not. The cap reaches about
    // 5 pixels to the left of x 20, which takes in x 18.
    const Vector3 points[] = {{-0.3f, -0.5f, 0}, {0.3f, -0.5f, 0}, {0.3f, 0.5f, 0}};
    line->SetPositions(points);
    const Rgba pink{253, 114, 144, 255};
    EXPECT_EQ(At(50, 50), pink);
    EXPECT_EQ(At(50, 53), pink) << "within half the width";
    EXPECT_EQ(At(50, 57), Black) << "beyond half the width";
    EXPECT_EQ(At(80, 120), pink) << "the second run";
    EXPECT_EQ(At(18, 50), pink) << "the round cap reaches past the first point";

    line->SetPositionCount(1);
    EXPECT_EQ(At(80, 120), Black) << "only the first point is left";
    // With one position left, 0 is the only valid index.
    EXPECT_THROW(line->SetPosition(1, {}), std::out_of_range);
}

}  // namespace
}  // namespace Platform
