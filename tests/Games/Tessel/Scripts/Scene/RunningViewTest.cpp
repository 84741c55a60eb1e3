/*
 * Checks that RunningView combines the current screen size with a camera's half height, and that
 * LevelGate opens a level from the map folder that suits this screen. The fixture gives every test
 * a 1536 x 2048 screen before its body runs.
 */
#include "Games/Tessel/Scripts/Scene/RunningView.h"

#include <gtest/gtest.h>

#include <optional>

#include "Games/Tessel/Scripts/Level/GameFolders.h"
#include "Games/Tessel/Scripts/Scene/LevelGate.h"
#include "Platform/Core/FrameLoop.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Screen.h"
#include "Platform/Render/Camera.h"

namespace TesselGame {
namespace {

class RunningViewTest : public testing::Test {
protected:
    RunningViewTest() { Platform::Screen::SetSize(1536, 2048); }
    // The screen size is shared by the whole process, so a test that ran later would otherwise
    // inherit this one.
    ~RunningViewTest() override {
        Platform::Screen::SetSize(Platform::Screen::DefaultWidth, Platform::Screen::DefaultHeight);
    }
};

TEST_F(RunningViewTest, TakesTheScreenAndTheHalfHeightOfTheCameraShowingTheBoard) {
    Platform::FrameLoop loop;
    auto* camera = Platform::GameObject::Create("MainCamera")->AddComponent<Platform::Camera>();
    camera->orthographicSize = 6.4f;
    const ViewMetrics seen = RunningView(camera);
    EXPECT_FLOAT_EQ(seen.orthographicSize, 6.4f);
    EXPECT_EQ(seen.screenWidth, 1536);
    EXPECT_EQ(seen.screenHeight, 2048);
    // Called without a camera, it falls back to the default half height of ViewMetrics, even
    // though a camera exists, but still reports the running screen's size.
    EXPECT_FLOAT_EQ(RunningView().orthographicSize, ViewMetrics{}.orthographicSize);
    EXPECT_EQ(RunningView().screenWidth, 1536);
}

// A level first opened off the play screen (its start popup, or the win popup's next level)
// gets the masks of the player's own screen class, for good.
TEST_F(RunningViewTest, ALevelOpenedOffThePlayScreenIsDealtForTheRunningScreen) {
    const Testing::GameFolders folders;
    // The two maps of level 4 differ in length, so the size of the first list tells which folder
    // was read: 6 means iPad, 2 would mean iPhone.
    folders.WriteMap("iPhone", 4, "1,1\n");
    folders.WriteMap("iPad", 4, "1,1,1,1,1,1\n");
    const std::optional<MapInfo> opened = LevelGate::Open(4);
    ASSERT_TRUE(opened.has_value());
    ASSERT_EQ(opened->m_blockBaseInfoList.size(), 1u);
    EXPECT_EQ(opened->m_blockBaseInfoList.front().size(), 6u);
}

}  // namespace
}  // namespace TesselGame
