/*
 * Checks how a camera maps between screen pixels and world points, which camera counts as the main
 * one, and how a layout fills in a camera. The fixture fixes the screen at 1080 by 2340 for each
 * test, and the mapping tests compare both directions against points worked out by hand. The
 * main-camera tests build cameras step by step and ask again after each change.
 */
#include "Platform/Render/Camera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "Platform/Core/ComponentRegistry.h"
#include "Platform/Core/FrameLoop.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Layout.h"
#include "Platform/Core/Screen.h"

namespace Platform {
namespace {

// The screen size is shared static state, so the destructor puts the defaults back for whatever
// test runs next.
class CameraTest : public ::testing::Test {
protected:
    CameraTest() { Screen::SetSize(1080, 2340); }
    ~CameraTest() override { Screen::SetSize(Screen::DefaultWidth, Screen::DefaultHeight); }

    Camera* MakeCamera(const char* name, Vector3 position, float size) {
        GameObject* object = GameObject::Create(name);
        object->transform().localPosition = position;
        auto* camera = object->AddComponent<Camera>();
        camera->orthographicSize = size;
        return camera;
    }

    FrameLoop loop;
};

TEST_F(CameraTest, ScreenPixelsAndWorldPointsMapBothWaysAroundTheCamera) {
    // Half height 5: 2340 pixels show 10 units, 234 pixels a unit.
    const Camera* camera = MakeCamera("MainCamera", {1, 2, -10}, 5);
    struct Case {
        Vector2 screen;
        Vector3 world;
    };
    const Case cases[] = {
        {{540, 1170}, {1, 2, 0}},
        {{0, 0}, {1 - 540.0f / 234, -3, 0}},
        {{1080, 2340}, {1 + 540.0f / 234, 7, 0}},
        {{774, 1404}, {2, 3, 0}},
    };
    // In the last case, pixel 774, 1404 lies 234 right of and above the middle (540, 1170), so one
    // unit from the camera at 1, 2: world 2, 3. World z must come back as 0 although the camera
    // stands at -10.
    for (const Case& c : cases) {
        const Vector3 world = camera->ScreenToWorldPoint(c.screen);
        EXPECT_NEAR(world.x, c.world.x, 1e-4f);
        EXPECT_NEAR(world.y, c.world.y, 1e-4f);
        EXPECT_EQ(world.z, 0.0f);
        const Vector2 back = camera->WorldToScreenPoint(c.world);
        EXPECT_NEAR(back.x, c.screen.x, 1e-2f);
        EXPECT_NEAR(back.y, c.screen.y, 1e-2f);
    }
}

TEST_F(CameraTest, TheWidthFollowsTheScreensAspect) {
    const Camera* camera = MakeCamera("MainCamera", {0, 0, 0}, 5);
    // The size changes after the camera is made, so the mapping has to read it at the time of the
    // call. The right edge then lies at 5 * 0.75 = 3.75 units.
    Screen::SetSize(1536, 2048);
    EXPECT_NEAR(camera->ScreenToWorldPoint({1536, 1024}).x, 5.0f * 1536 / 2048, 1e-4f);
    EXPECT_NEAR(camera->ScreenToWorldPoint({768, 2048}).y, 5.0f, 1e-4f);
}

TEST_F(CameraTest, ACameraOfNoSizeStaysFinite) {
    const Camera* camera = MakeCamera("MainCamera", {0, 0, 0}, 0);
    const Vector3 world = camera->ScreenToWorldPoint({0, 0});
    EXPECT_TRUE(std::isfinite(world.x) && std::isfinite(world.y));
}

TEST_F(CameraTest, MainIsTheCameraNamedMainCameraElseTheFirst) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* first = MakeCamera("Minimap", {}, 1);
    EXPECT_EQ(Camera::main(), first);
    Camera* named = MakeCamera("MainCamera", {}, 5);
    EXPECT_EQ(Camera::main(), named);
    // An inactive object's camera no longer counts, even with the preferred name, so the choice
    // falls back to the first.
    named->gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), first);
}

TEST_F(CameraTest, ALayoutSetsTheHalfHeight) {
    Layout::SetReader([](const std::string& name) -> std::optional<std::string> {
        if (name != "Cameras") {
            return std::nullopt;
        }
        return R"({"name": "MainCamera", "position": [0, 0, -10], "components": [
            {"type": "Camera", "orthographicSize": 6.4, "backgroundColor": "#102030"}]})";
    });
    // The layout names its component by the string "Camera", so the type is registered under it
    // before Instantiate.
    ComponentRegistry::Register<Camera>("Camera");
    Layout::Instantiate("Cameras");
    // The reader is static, and the assertion below may leave the test early, so it is cleared
    // first.
    Layout::SetReader(nullptr);
    ASSERT_NE(Camera::main(), nullptr);
    EXPECT_FLOAT_EQ(Camera::main()->orthographicSize, 6.4f);
    EXPECT_EQ(Camera::main()->backgroundColor, Color::FromBytes(0x10, 0x20, 0x30));
}

}  // namespace
}  // namespace Platform
