/*
 * Checks the line drawn between two joined tiles: how its colour is parsed, where its points lie
 * and how it grows. Paths are lists of grid cells that may step one cell outside the board, and
 * LinePositions turns them into world points. The growth is watched by stepping frames after real
 * taps, while the other cases call the scene's methods directly.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Games/Tessel/Scripts/Level/GameDataManager.h"
#include "Games/Tessel/Scripts/Play/PlaySceneFixture.h"

namespace TesselGame::Testing {
namespace {

class LinkLineTest : public PlaySceneTest {
protected:
    // Null until a pair has been joined, which is what tests wait on.
    Platform::LineRenderer* Line() {
        Platform::GameObject* line = Platform::GameObject::Find("lineAnimation");
        return line != nullptr ? line->GetComponent<Platform::LineRenderer>() : nullptr;
    }
};

TEST(ToColorTest, ReadsSixOrEightHexDigitsWithOrWithoutAHash) {
    const Platform::Color pink = Platform::Color::FromBytes(253, 114, 144, 255);
    EXPECT_EQ(GameSceneManager::ToColor("FD7290"), pink);
    EXPECT_EQ(GameSceneManager::ToColor("#FD7290"), pink);
    EXPECT_EQ(GameSceneManager::ToColor("fd7290"), pink);
    // The last two digits are the alpha: hex 80 is 128. With six digits it is 255.
    EXPECT_EQ(GameSceneManager::ToColor("FD729080"),
              Platform::Color::FromBytes(253, 114, 144, 128));
    // Covers no digits at all, wrong counts (4, 7 and 10), a letter beyond F and a space inside.
    for (const char* bad : {"", "#", "FD72", "FD7290F", "GG7290", "FD 7290", "#FD7290FF00"}) {
        EXPECT_THROW(GameSceneManager::ToColor(bad), std::invalid_argument) << bad;
    }
}

TEST_F(LinkLineTest, LineAroundTheLeftEdgeHugsTheBoardAndGrowsFromTheFirstTile) {
    Start(MixedBoard);
    Tap(0, 1);
    Squeeze();
    Tap(0, 3);
    // Stops at the first frame that has the line, because the check for collapsed points holds
    // only before growth begins.
    ASSERT_TRUE(StepUntil([this] { return Line() != nullptr; }));

    Platform::LineRenderer& line = *Line();
    EXPECT_FLOAT_EQ(line.widthMultiplier, 0.1f);
    EXPECT_EQ(line.startColor, Platform::Color::FromBytes(253, 114, 144));
    EXPECT_EQ(line.numCornerVertices, 5);
    EXPECT_EQ(line.numCapVertices, 5);
    // The Frog at (0, 2) blocks the straight way, so the path is (0, 1), (-1, 1), (-1, 2), (-1,
    // 3), (0, 3).
    ASSERT_EQ(line.positionCount(), 5);
    const Platform::Vector2 start = Cell(0, 1).rect.center();
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(line.GetPosition(i), (Platform::Vector3{start.x, start.y, 0.0f}))
            << "collapsed onto its start before it is first drawn: " << i;
    }

    // The comparison is exact, so growth has to land on the second tile's centre and not merely
    // near it.
    ASSERT_TRUE(StepUntil([&] {
        const Platform::Vector2 end = Cell(0, 3).rect.center();
        return line.GetPosition(4) == Platform::Vector3{end.x, end.y, 0.0f};
    }));
    const float w = Cell(0, 1).rect.width;
    const float boardLeft = Cell(0, 1).rect.x;
    for (int i = 1; i <= 3; ++i) {
        EXPECT_NEAR(line.GetPosition(i).x, boardLeft - 0.2f * w, 1e-5f) << i;
    }
    EXPECT_NEAR(line.GetPosition(1).y, start.y, 1e-5f);
    EXPECT_NEAR(line.GetPosition(2).y, Cell(0, 2).rect.center().y, 1e-5f);
}

TEST_F(LinkLineTest, RingPointsSitJustOutsideEachEdge) {
    Start(MixedBoard);
    const GameSceneManager& scene = game();
    const Platform::Rect topLeft = Cell(0, 0).rect;
    const Platform::Rect bottomRight = Cell(5, 3).rect;
    const float w = topLeft.width;
    const std::vector<Platform::Vector3> points =
        scene.LinePositions({{-1, 0}, {6, 3}, {2, -1}, {2, 4}, {2, 1}});
    ASSERT_EQ(points.size(), 5u);
    EXPECT_NEAR(points[0].x, topLeft.x - 0.2f * w, 1e-5f);
    EXPECT_NEAR(points[0].y, topLeft.center().y, 1e-5f);
    EXPECT_NEAR(points[1].x, bottomRight.xMax() + 0.2f * w, 1e-5f);
    EXPECT_NEAR(points[2].y, topLeft.yMax() + 0.2f * w, 1e-5f);
    EXPECT_NEAR(points[3].y, bottomRight.y - 0.2f * w, 1e-5f);
    EXPECT_NEAR(points[4].x, Cell(2, 1).rect.center().x, 1e-5f);
    EXPECT_NEAR(points[4].y, Cell(2, 1).rect.center().y, 1e-5f);
}

TEST_F(LinkLineTest, LongPathsGrowInAtMostAFifthOfASecond) {
    Start(MixedBoard);
    Platform::LogCapture log(Platform::LogLevel::Info);
    // The path runs above the board past all six columns. No frame is stepped, so the call itself
    // must log the timing; 0.008333334 is 0.05 divided by the six points.
    game().drawAnimationLine({{0, -1}, {1, -1}, {2, -1}, {3, -1}, {4, -1}, {5, -1}});
    EXPECT_TRUE(log.Contains("line animation:0.008333334 animationDuration:0.05"));
}

}  // namespace
}  // namespace TesselGame::Testing
