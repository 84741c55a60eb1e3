/*
 * Checks what the bars around the board show: the bomb button's glow and beat while the bomb is
 * armed, and the header's count for each goal animal. The tests set the tool counts before loading
 * a level, act through presses, taps or direct calls, and read the state back from the scene's own
 * UI objects. Measuring the beat steps the game for a second, so it also uses up level time
 * whenever the clock is running.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "Games/Tessel/Scripts/Play/PlaySceneFixture.h"
#include "Games/Tessel/Scripts/Player/GameData.h"
#include "Games/Tessel/Scripts/Popup/PopupObject.h"
#include "Platform/Render/Material.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"

namespace TesselGame::Testing {
namespace {

class PlayBarTest : public PlaySceneTest {
protected:
    Platform::GameObject& BombButton() { return *game().useBombBtnObject; }
    bool GlowShown() {
        // A glow that does not exist counts as not shown, and so does one whose parent is
        // inactive.
        Platform::Transform* glow = BombButton().transform().Find(GameSceneManager::kArmedGlowName);
        return glow != nullptr && glow->gameObject().activeInHierarchy();
    }
    // The largest scale the bomb's button reaches over a second.
    float LargestBombScale() {
        // Starting from zero makes the result come from the frames alone, so a button at rest
        // gives exactly 1. Only growth shows up: a beat that merely shrank the button would also
        // give 1.
        float largest = 0.0f;
        for (int frame = 0; frame < 60; ++frame) {
            Step();
            largest = std::max(largest, BombButton().transform().localScale.x);
        }
        return largest;
    }
    // The header slot showing that animal: its count and whether its picture is greyed.
    struct Slot {
        std::string count;
        bool greyed = false;
    };
    // Finds the slot by its picture, so the tests need not know which of the four places an animal
    // was given. Hidden slots are skipped, and an image without a material counts as not greyed.
    Slot SlotOf(const std::string& animal) {
        GameSceneManager& g = game();
        const std::array<Platform::Image*, 4> images = {
            g.topAnimationImage1.get(), g.topAnimationImage2.get(), g.topAnimationImage3.get(),
            g.topAnimationImage4.get()};
        const std::array<Platform::Text*, 4> counts = {
            g.topAnimationNumText1.get(), g.topAnimationNumText2.get(),
            g.topAnimationNumText3.get(), g.topAnimationNumText4.get()};
        for (std::size_t k = 0; k < images.size(); ++k) {
            if (images[k]->gameObject().activeSelf() &&
                images[k]->sprite == BlockTile::AnimalSprite(animal)) {
                const auto& material = images[k]->material;
                return {counts[k]->text,
                        material != nullptr && material->state.color == Platform::ColorMode::Grey};
            }
        }
        // A text no count can equal, so an animal missing from the header fails the comparison
        // with a readable message.
        return {"(no slot)", false};
    }
};

// With sound off the button is the only sign, from the arming tap until the bomb goes off.
TEST_F(PlayBarTest, TheArmedBombGlowsAndBeatsUntilItGoesOff) {
    SetTools(0, 0, 1);
    Start(MixedBoard);
    EXPECT_FALSE(GlowShown());
    EXPECT_FLOAT_EQ(LargestBombScale(), 1.0f) << "an unarmed bomb's button stays still";

    Press("Canvas/BottomBar/UseBombBtn/Button");
    ASSERT_EQ(game().session.armedTool(), GamePropBomb);
    EXPECT_TRUE(GlowShown());
    EXPECT_TRUE(game().bombShownArmed());
    EXPECT_GT(LargestBombScale(), 1.05f);
    EXPECT_TRUE(GlowShown()) << "it stays armed while the player looks for an animal";

    // The cell at (2, 2) holds a Panda; this tap sets off the bomb instead of selecting the tile.
    Tap(2, 2);
    EXPECT_EQ(game().session.armedTool(), GamePropNone);
    EXPECT_FALSE(GlowShown());
    EXPECT_FALSE(game().bombShownArmed());
    EXPECT_FLOAT_EQ(LargestBombScale(), 1.0f) << "the button is back at rest";
}

TEST_F(PlayBarTest, TheArmedBombRestsUnderThePausePopupAndBeatsAgainAfter) {
    SetTools(0, 0, 1);
    Start(MixedBoard);
    Press("Canvas/BottomBar/UseBombBtn/Button");
    game().GamePause();
    Platform::GameObject* pause = Platform::GameObject::Find("PausePopup");
    ASSERT_NE(pause, nullptr);
    // A pause keeps the bomb armed and its glow on and stops only the beat, unlike the end of a
    // level, which clears the glow too.
    EXPECT_TRUE(GlowShown()) << "still armed";
    EXPECT_FLOAT_EQ(LargestBombScale(), 1.0f) << "nothing beats under the popup";

    pause->GetComponent<PopupObject>()->Close();
    EXPECT_EQ(game().session.armedTool(), GamePropBomb);
    EXPECT_GT(LargestBombScale(), 1.05f);
}

TEST_F(PlayBarTest, ALevelThatEndsWithTheBombArmedLetsItsButtonRest) {
    SetTools(0, 0, 1);
    Start(SinglePair);
    Press("Canvas/BottomBar/UseBombBtn/Button");
    ASSERT_TRUE(game().bombShownArmed());
    // SinglePair's limit is 4.4 s, so five seconds are enough to lose with the bomb still armed.
    StepSeconds(5.0);
    ASSERT_EQ(game().gameStatus, GameStatus::Popup) << "the time ran out";
    EXPECT_FALSE(GlowShown());
    EXPECT_FALSE(game().bombShownArmed());
    EXPECT_FLOAT_EQ(LargestBombScale(), 1.0f) << "nothing beats under the end popup";
    EXPECT_EQ(GameData::UseBombNum(), 1) << "an armed bomb is spent only on a tap";
}

// The header's four animals are the level's goals: each count is what is left of that animal.
TEST_F(PlayBarTest, TheGoalCountsGoDownAsTheirAnimalsAreCleared) {
    SetTools(0, 0, 1);
    Start(MixedBoard);
    EXPECT_EQ(SlotOf("Panda").count, "6");
    EXPECT_EQ(SlotOf("Fox").count, "2");

    Join(0, 0, 1, 0);
    // A goal that reaches zero keeps its slot in the header, or the lookup would answer "(no
    // slot)".
    EXPECT_EQ(SlotOf("Fox").count, "0");
    EXPECT_TRUE(SlotOf("Fox").greyed) << "a goal met greys its animal";
    EXPECT_EQ(SlotOf("Panda").count, "6");
    EXPECT_FALSE(SlotOf("Panda").greyed);

    Join(2, 1, 3, 1);
    EXPECT_EQ(SlotOf("Panda").count, "4");
    // UseBomb only arms the bomb, and the tap picks the animal. Six Pandas less the joined pair
    // leave four, and the bomb takes all of them wherever they stand, so the count drops from 4 to
    // 0.
    game().UseBomb();
    Tap(2, 2);
    EXPECT_EQ(SlotOf("Panda").count, "0");
    EXPECT_TRUE(SlotOf("Panda").greyed);
}

}  // namespace
}  // namespace TesselGame::Testing
