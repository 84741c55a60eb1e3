#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Games/Tessel/Scripts/Play/PlaySceneFixture.h"
#include "Games/Tessel/Scripts/Player/GameData.h"
#include "Platform/Core/Input.h"
#include "Platform/UI/KeyboardFocus.h"

namespace TesselGame::Testing {
namespace {

class KeyboardPlayTest : public PlaySceneTest {
protected:
    void Key(const std::string& name) {
        Platform::Input::FeedKeyDown(name);
        Platform::Input::FeedKeyUp(name);
        Step();
    }
    void Keys(const std::vector<std::string>& names) {
        for (const std::string& name : names) {
            Key(name);
        }
    }
    GridPoint Cursor() { return game().keyboardCursor().value_or(GridPoint{-1, -1}); }
    static std::optional<Platform::Rect> Ring() {
        return Platform::KeyboardFocus::Ensure().ringOnScreen();
    }
    // The cell's square on the screen, in pixels.
    Platform::Rect CellOnScreen(int column, int row) {
        const Platform::Rect cell = Cell(column, row).rect;
        const Platform::Vector2 low =
            Platform::Camera::main()->WorldToScreenPoint({cell.x, cell.y, 0.0f});
        const Platform::Vector2 high =
            Platform::Camera::main()->WorldToScreenPoint({cell.xMax(), cell.yMax(), 0.0f});
        return {low.x, low.y, high.x - low.x, high.y - low.y};
    }
};

// Fox Fox Pig Cow ... on top; the cursor starts nearest the middle, on the Panda at (2, 1).
TEST_F(KeyboardPlayTest, TheCursorShowsOnTheFirstKeyMovesOverTilesAndEnterTapsAsAPointerWould) {
    SetTools(1, 1, 1);
    Start(MixedBoard);
    EXPECT_FALSE(Ring().has_value());

    Key("Right");  // only shows it
    EXPECT_EQ(Cursor(), (GridPoint{2, 1}));
    ASSERT_TRUE(Ring().has_value());
    EXPECT_TRUE(Ring()->Contains(CellOnScreen(2, 1).center()));

    Keys({"Up", "A", "Left"});  // W, A, S, D as well as the arrows
    EXPECT_EQ(Cursor(), (GridPoint{0, 0}));
    Key("Return");
    Squeeze();
    EXPECT_EQ(game().preSelectedBlock, &Cell(0, 0));
    Keys({"D", "Space"});
    Squeeze();
    EXPECT_EQ(Cell(0, 0).blockType, BlockType_None) << "the Fox pair is joined";
    EXPECT_EQ(Cell(1, 0).blockType, BlockType_None);
    EXPECT_EQ(game().session.score(), Board::kPairScore);

    Key("Left");  // nothing is left of the emptied cell in its row: the nearest tile left
    EXPECT_EQ(Cursor(), (GridPoint{0, 1}));

    // The pointer takes over: the ring goes, and the next key only brings it back.
    Platform::Input::FeedPointerMove({10.0f, 10.0f});
    Step();
    EXPECT_FALSE(Ring().has_value());
    Key("Down");
    EXPECT_EQ(Cursor(), (GridPoint{0, 1}));
    EXPECT_TRUE(Ring().has_value());
}

TEST_F(KeyboardPlayTest, NumberKeysPressTheToolsAndEscapePausesAndContinues) {
    SetTools(1, 1, 1);
    Start(MixedBoard);
    Key("2");
    EXPECT_EQ(GameData::AutoConnectNum(), 0);
    EXPECT_EQ(game().session.board().RemovedCount(), 2) << "auto-connect removed the Fox pair";
    Key("1");
    EXPECT_EQ(GameData::RefreshMapNum(), 0) << "the shuffle was used";
    Key("3");
    EXPECT_EQ(game().session.armedTool(), GamePropBomb);

    Key("Escape");
    EXPECT_EQ(game().gameStatus, GameStatus::Popup);
    EXPECT_TRUE(Exists("PausePopup")) << "Escape pressed the pause button";
    Key("Escape");  // the pause popup's continue
    EXPECT_EQ(game().gameStatus, GameStatus::Normal);
    StepSeconds(0.6);
    EXPECT_FALSE(Exists("PausePopup"));

    Key("P");
    EXPECT_EQ(game().gameStatus, GameStatus::Popup);
    // While it is open the board's keys do nothing: the popup has them.
    const GridPoint before = Cursor();
    Key("1");
    EXPECT_EQ(Cursor(), before);
}

TEST_F(KeyboardPlayTest, AUsedUpToolKeyOpensItsExchangeWhereEscapeCloses) {
    SetTools(0, 1, 1);
    Start(MixedBoard);
    Key("1");
    ASSERT_TRUE(Exists("GameExchange"));
    EXPECT_EQ(game().gameStatus, GameStatus::Popup);
    Key("Escape");
    EXPECT_EQ(game().gameStatus, GameStatus::Normal);
}

}  // namespace
}  // namespace TesselGame::Testing
