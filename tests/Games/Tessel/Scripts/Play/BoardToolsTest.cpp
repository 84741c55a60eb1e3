/*
 * Plays levels in the scene and checks the shuffle, the auto-connect and the bomb, whose stocks
 * SetTools takes in that order before the level starts. A tool is used either through its button's
 * path or by calling the scene's method, and the tests then compare the board, the selection, the
 * stock and what is drawn. A tap becomes the settled selection only when its squeeze has ended, so
 * Squeeze follows the tap at once, except where a tool has to act in the middle of it. Log
 * captures open after the set-up, so that they hold only the sounds of the step under test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Games/Tessel/Scripts/Play/PlaySceneFixture.h"
#include "Games/Tessel/Scripts/Player/GameData.h"
#include "Games/Tessel/Scripts/Popup/GameExchange.h"
#include "Platform/Render/Material.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"

namespace TesselGame::Testing {
namespace {

class BoardToolsTest : public PlaySceneTest {
protected:
    // Lists the animals row by row, with "." for a cell that has none. Compared as it stands, the
    // list shows any tile that moved or went; sorted, it shows only whether the same animals are
    // still there in the same numbers.
    std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const auto& row : game().session.board().m_blockInfoList) {
            for (const BlockInfo& cell : row) {
                names.push_back(cell.animationName.value_or("."));
            }
        }
        return names;
    }
    std::string CountShown(Platform::GameObject* tool) {
        return tool->transform()
            .Find("CircleBg/Text")
            ->gameObject()
            .GetComponent<Platform::Text>()
            ->text;
    }
    // The part of the tool's button is drawn desaturated.
    static bool Greyed(Platform::GameObject* tool, const char* part = "Icon") {
        // A part without a material of its own counts as not greyed, so both ways of drawing it in
        // full colour pass.
        const auto& material =
            tool->transform().Find(part)->gameObject().GetComponent<Platform::Image>()->material;
        return material != nullptr && material->state.color == Platform::ColorMode::Grey;
    }
};

struct UsedUpTool {
    const char* name;
    std::function<void(GameSceneManager&)> press;
    std::function<int()> count;
    GamePropStatus offered;
};

TEST_F(BoardToolsTest, UsedUpToolWarnsAndOffersAnExchangeLeavingTheBoardAlone) {
    const UsedUpTool tools[] = {
        {"shuffle", [](GameSceneManager& g) { g.RefreshMap(); }, GameData::RefreshMapNum,
         GamePropRefreshMap},
        {"auto-connect", [](GameSceneManager& g) { g.AutoConnnect(); }, GameData::AutoConnectNum,
         GamePropAutoConnect},
        {"bomb", [](GameSceneManager& g) { g.UseBomb(); }, GameData::UseBombNum, GamePropBomb},
    };
    for (const UsedUpTool& tool : tools) {
        SCOPED_TRACE(tool.name);
        // Each tool gets a fresh level, because the one before it ends with the exchange popup
        // open and the status at Popup. The tap gives the scene a selection that the refused tool
        // must leave alone.
        SetTools(0, 0, 0);
        Start(MixedBoard);
        Tap(0, 0);
        Squeeze();
        const std::vector<std::string> before = Names();
        Platform::LogCapture log(Platform::LogLevel::Debug);

        tool.press(game());
        EXPECT_TRUE(log.Contains("sound effect: tesselWarning"));
        EXPECT_EQ(game().gameStatus, GameStatus::Popup);
        Platform::GameObject* exchange = Platform::GameObject::Find("GameExchange");
        ASSERT_NE(exchange, nullptr);
        EXPECT_EQ(exchange->transform().parent()->gameObject().name, "PopupCanvas");
        EXPECT_EQ(exchange->GetComponent<GameExchange>()->type, tool.offered);
        EXPECT_EQ(Names(), before);
        // A refused tool keeps the selection, unlike a shuffle or an arming that goes through,
        // which drops it.
        EXPECT_EQ(game().preSelectedBlock, &Cell(0, 0));
        EXPECT_EQ(game().session.armedTool(), GamePropNone);
        EXPECT_EQ(tool.count(), 0);
    }
}

TEST_F(BoardToolsTest, ToolBarGreysUsedUpToolsAndNeverShowsANegativeCount) {
    Start(MixedBoard);
    Platform::GameObject* tool = game().refreshBtnObject.get();
    // One button takes the counts in turn, so the order matters: the last case, 1 after -3, shows
    // that the grey is taken off again when the stock returns.
    const struct {
        int count;
        const char* shown;
        bool grey;
    } cases[] = {{2, "2", false}, {0, "0", true}, {-3, "0", true}, {1, "1", false}};
    for (const auto& c : cases) {
        GameSceneManager::UpdateBottomToolsBar(tool, c.count);
        EXPECT_EQ(CountShown(tool), c.shown) << c.count;
        for (const char* part : {"Button", "Icon", "CircleBg/Circle", "CircleBg/Circle/Circle"}) {
            EXPECT_EQ(Greyed(tool, part), c.grey) << c.count << " " << part;
        }
    }
}

TEST_F(BoardToolsTest, ShuffleDealsTheSameAnimalsAnewAndDropsTheSelection) {
    SetTools(2, 0, 0);
    Start(MixedBoard);
    Tap(0, 0);
    Squeeze();
    Platform::LogCapture log(Platform::LogLevel::Debug);
    std::vector<std::string> before = Names();

    Press("Canvas/BottomBar/RefreshBtn/Button");
    EXPECT_TRUE(log.Contains("sound effect: tesselRefresh"));
    EXPECT_EQ(GameData::RefreshMapNum(), 1);
    EXPECT_EQ(CountShown(game().refreshBtnObject.get()), "1");
    EXPECT_EQ(game().preSelectedBlock, nullptr);
    EXPECT_FALSE(Bubble(0, 0)->enabled);
    std::vector<std::string> after = Names();
    // The order must differ, while the sorted lists below must match: animals change places, but
    // none is added or lost, and the number of empty cells stays the same.
    EXPECT_NE(after, before);
    std::sort(before.begin(), before.end());
    std::sort(after.begin(), after.end());
    EXPECT_EQ(after, before);
    // The pictures follow the cells' new animals; the tiles stay where they are.
    EXPECT_EQ(TileObject(3, 2)
                  ->transform()
                  .Find("animationSpriteRender")
                  ->gameObject()
                  .GetComponent<Platform::SpriteRenderer>()
                  ->sprite->resourcePath,
              "Images/Icons/Game/Animals/" + *Cell(3, 2).animationName + "/MirelEyesOpen");
}

TEST_F(BoardToolsTest, ShuffleOfOnePairKeepsItsCells) {
    SetTools(1, 0, 0);
    // With two tiles of one animal every deal looks alike, so what can go wrong is the gap: the
    // shuffle may deal only to cells that hold a tile, and (1, 0) must stay empty.
    Start({"Fox . Fox"});
    game().RefreshMap();
    EXPECT_EQ(Cell(0, 0).animationName, "Fox");
    EXPECT_EQ(Cell(2, 0).animationName, "Fox");
    EXPECT_FALSE(Cell(1, 0).animationName);
}

TEST_F(BoardToolsTest, AutoConnectRemovesTheFirstJoinablePairEvenWithAnotherTileSelected) {
    SetTools(0, 1, 0);
    Start(MixedBoard);
    // This selects a tile outside the pair that will be removed. The tool has to pick its own
    // pair, (0, 0) and (1, 0), and still clear this selection.
    Tap(3, 2);
    Squeeze();
    Platform::LogCapture log(Platform::LogLevel::Debug);

    Press("Canvas/BottomBar/AutoConnectBtn/Button");
    EXPECT_TRUE(log.Contains("sound effect: tesselDeleteicon"));
    EXPECT_TRUE(Cell(0, 0).removed);
    EXPECT_TRUE(Cell(1, 0).removed);
    EXPECT_FALSE(Cell(3, 2).selected);
    EXPECT_EQ(game().session.score(), 200);
    EXPECT_EQ(GameData::AutoConnectNum(), 0);
    EXPECT_EQ(CountObjects("lineAnimation"), 1);
}

TEST_F(BoardToolsTest, AutoConnectWithoutAJoinablePairIsSpentAndShowsItsNewCount) {
    SetTools(0, 2, 0);
    // Equal animals stand only on the diagonals. A line between them has to go round the outside,
    // for example up, right, down and left, which makes three turns and is too many to join.
    Start({"Fox Owl", "Owl Fox"});
    game().AutoConnnect();
    // The tool is paid for even when it finds nothing, so 2 becomes 1, and the label has to follow
    // although no tile was removed.
    EXPECT_EQ(GameData::AutoConnectNum(), 1);
    EXPECT_EQ(CountShown(game().autoConnnectBtnObject.get()), "1");
    EXPECT_EQ(game().session.board().RemovedCount(), 0);
}

TEST_F(BoardToolsTest, BombRemovesEveryTileOfTheTappedAnimal) {
    SetTools(0, 0, 2);
    Start(MixedBoard);
    Tap(0, 0);
    Squeeze();
    Platform::LogCapture log(Platform::LogLevel::Debug);

    Press("Canvas/BottomBar/UseBombBtn/Button");
    EXPECT_TRUE(log.Contains("sound effect: tesselSelectbomb"));
    EXPECT_EQ(game().session.armedTool(), GamePropBomb);
    EXPECT_EQ(game().preSelectedBlock, nullptr);
    EXPECT_EQ(GameData::UseBombNum(), 2) << "spent only on the tap";
    // Pressing again while the bomb is armed plays the sound once more but neither disarms it nor
    // costs anything: after two presses and one tap the stock has gone from 2 to 1.
    game().UseBomb();
    EXPECT_EQ(log.Count("sound effect: tesselSelectbomb"), 2u);
    EXPECT_EQ(game().session.armedTool(), GamePropBomb);

    Platform::LogCapture bombing(Platform::LogLevel::Debug);
    Tap(2, 2);
    EXPECT_TRUE(bombing.Contains("sound effect: tesselUsingbomb"));
    EXPECT_EQ(game().session.board().RemovedCount(), 6);
    // Six tiles for 300 points come to 50 a tile, half of what a joined pair brings with its 200
    // for two.
    EXPECT_EQ(game().session.score(), 300);
    EXPECT_EQ(GameData::UseBombNum(), 1);
    EXPECT_EQ(game().session.armedTool(), GamePropNone);
    EXPECT_EQ(CountObjects("Explosion"), 6);
    EXPECT_EQ(CountObjects("lineAnimation"), 0);
    EXPECT_FALSE(Bubble(2, 2)) << "no tile left to select";
    // The board's data changes at the tap, but the tile objects are looked for only after a
    // further frame.
    Step();
    EXPECT_FALSE(Exists("spirte22"));
    EXPECT_EQ(game().removeNumLabelObject->GetComponent<Platform::Text>()->text, "6");
}

TEST_F(BoardToolsTest, TileBombedDuringItsSqueezeNeverPairs) {
    SetTools(0, 0, 1);
    Start(MixedBoard);
    Tap(2, 1);
    // The bomb is armed while (2, 1) is still being squeezed, and the tap on (3, 1) then removes
    // that tile with the rest of its animal. When the first squeeze ends, it must not make a
    // removed tile the selection, or the next tap would be paired with it.
    game().UseBomb();
    Tap(3, 1);
    Squeeze();
    EXPECT_TRUE(Cell(2, 1).removed);
    EXPECT_EQ(game().preSelectedBlock, nullptr);
    Tap(0, 0);
    Squeeze();
    EXPECT_EQ(game().preSelectedBlock, &Cell(0, 0));
}

TEST_F(BoardToolsTest, ArmingTheBombDuringASqueezeDropsTheSelection) {
    SetTools(0, 0, 1);
    Start(MixedBoard);
    Tap(0, 0);
    game().UseBomb();
    EXPECT_FALSE(Cell(0, 0).selected);
    Squeeze();
    EXPECT_EQ(game().preSelectedBlock, nullptr) << "its squeeze ended after the arming";
    EXPECT_FALSE(Bubble(0, 0)->enabled);
    // The bomb is still armed after the dropped selection, so this tap bombs the animal that (0,
    // 0) and (1, 0) share instead of selecting a tile.
    Tap(1, 0);
    EXPECT_TRUE(Cell(0, 0).removed);
    EXPECT_EQ(game().preSelectedBlock, nullptr);
}

}  // namespace
}  // namespace TesselGame::Testing
