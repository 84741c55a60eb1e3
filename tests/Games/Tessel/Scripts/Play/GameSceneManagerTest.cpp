/*
 * Plays a level from its opening to single taps and checks the scene's rules for time, header,
 * selection and pairing. Open stops at the opening, while Start goes on to where tiles can be
 * tapped. A first tap marks its cell at once but sets preSelectedBlock only when the squeeze ends;
 * a second tap then joins the pair, moves the selection or cancels it. The board's data is settled
 * ahead of the picture, so many tests step the clock by set times to look at the moments in
 * between. Sounds and texts are read from the log and the labels.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Games/Tessel/Scripts/Play/PlaySceneFixture.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"

namespace TesselGame::Testing {
namespace {

using ::testing::StartsWith;

class GameSceneManagerTest : public PlaySceneTest {};

// A label that is gone gives "<missing>", so the comparison fails with a readable text instead of
// reaching through an empty reference.
std::string LabelText(Platform::ObjectRef<Platform::Text> label) {
    return label ? label->text : "<missing>";
}

TEST_F(GameSceneManagerTest, OpeningHidesTheBarsAndTheBoardThenTheLevelStarts) {
    Platform::LogCapture log(Platform::LogLevel::Info);
    // A count left over from before must be overwritten, not added to: after the opening it is 1,
    // where counting on from 5 would give 6.
    Platform::Preferences::SetInt(PreferenceKeys::GameSuspendNum.name, 5);
    Open(MixedBoard, 3);
    EXPECT_EQ(Platform::Preferences::GetInt(PreferenceKeys::GameSuspendNum.name), 1);
    GameSceneManager& scene = game();
    EXPECT_EQ(scene.gameStatus, GameStatus::OpeningAnimation);
    EXPECT_FALSE(scene.topBar->activeSelf());
    EXPECT_FALSE(scene.bottomBar->activeSelf());
    EXPECT_EQ(TileObject(0, 0), nullptr);
    EXPECT_EQ(LabelText(scene.beginStageAnimationLabel), "第3关");
    EXPECT_TRUE(log.Contains("当前关卡:3"));
    // The canvas covers the camera's view: 2 x 5 world units high.
    const std::vector<std::string> lines = log.Lines();
    // The log line is found by its prefix of four characters, which substr(4) cuts off before the
    // number is read.
    const auto ddd = std::find_if(lines.begin(), lines.end(),
                                  [](const std::string& line) { return line.starts_with("ddd:"); });
    ASSERT_NE(ddd, lines.end());
    EXPECT_NEAR(std::stof(ddd->substr(4)), 10.0f, 1e-4f);

    StepSeconds(1.0);
    EXPECT_EQ(scene.session.elapsed(), 0.0f) << "no time counts during the opening";
    PlayThroughOpening();
    EXPECT_TRUE(scene.topBar->activeSelf());
    EXPECT_TRUE(scene.bottomBar->activeSelf());
    EXPECT_FALSE(Exists("Canvas/OpeningLabel"));
    ASSERT_NE(TileObject(5, 2), nullptr);
    EXPECT_EQ(TileObject(5, 2)->name, "spirte52");
    // The board has 24 tiles at 2 times 1.1 seconds each, which gives 52.8 seconds.
    EXPECT_FLOAT_EQ(scene.session.timeLimit(), 24 * 2 * 1.1f);
    EXPECT_EQ(LabelText(scene.levelLabel), "<#FFFFFF>关卡:</color><#F6FF9C>3</color>");
    EXPECT_EQ(LabelText(scene.scoreLabel), "<#FFFFFF>当前分数:</color><#F6FF9C>0</color>");
    EXPECT_EQ(scene.removeNumLabelObject->transform()
                  .GetChild(0)
                  ->gameObject()
                  .GetComponent<Platform::Text>()
                  ->text,
              "已消除");
}

// Hard takes a third off the clock; anything else stored keeps Easy's 2.2 s a tile.
TEST_F(GameSceneManagerTest, HardGivesTwoThirdsOfTheEasyClock) {
    const float easy = 24 * 2 * 1.1f;
    // Only a stored 2 shortens the clock, from 52.8 to 35.2 seconds. The values 0 and 3 are there
    // to show that an unknown setting falls back to the longer one.
    const struct {
        int stored;
        float limit;
    } cases[] = {{0, easy}, {1, easy}, {2, easy * 2.0f / 3.0f}, {3, easy}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        // The setting has to be stored before Start, since the time limit is looked at as soon as
        // the level is running.
        Platform::Preferences::SetInt(PreferenceKeys::GameModel.name, c.stored);
        Start(MixedBoard);
        EXPECT_FLOAT_EQ(game().session.timeLimit(), c.limit);
    }
}

TEST_F(GameSceneManagerTest, LevelStartsEvenWhenItsTextsCannotBeLookedUp) {
    // Without this answer from the host the language is unknown and each text lookup fails. The
    // level must log that and go on to lay out its tiles.
    host.host->answers.erase("currentDeviceLanguage");
    Platform::LogCapture log(Platform::LogLevel::Error);
    Start(MixedBoard);
    EXPECT_NE(TileObject(0, 0), nullptr);
    EXPECT_EQ(log.Lines().size(), 4u)
        << "one error for each of the four texts: opening, caption, level and score";
}

// A record that names an animal the game does not have could never be cleared: the level is
// dealt again from its level map file, and every tile shows one of the game's animals.
TEST_F(GameSceneManagerTest, ARecordWithAnUnknownAnimalIsDealtAgainFromTheLevelMap) {
    Platform::LogCapture log(Platform::LogLevel::Warning);
    Start({"Unicorn Fox Fox Unicorn"});
    EXPECT_THAT(log.Lines(), ::testing::Contains(::testing::HasSubstr("which is no animal")));
    const auto& rows = game().session.board().m_blockInfoList;
    EXPECT_GT(rows.size(), 1u) << "the board of the level map, not the record's one row";
    for (const auto& row : rows) {
        for (const BlockInfo& cell : row) {
            // Only filled cells are checked, because an empty one has neither an animal nor a tile
            // object.
            if (cell.blockType == BlockType_Fill) {
                EXPECT_NE(cell.animationName, std::optional<std::string>("Unicorn"));
                EXPECT_NE(TileObject(cell.blockIndex.x, cell.blockIndex.y), nullptr);
            }
        }
    }
}

TEST_F(GameSceneManagerTest, HeaderShowsTheMostFrequentKindsAndHidesSlotsItHasNoKindFor) {
    Start(MixedBoard);
    GameSceneManager& scene = game();
    EXPECT_EQ(LabelText(scene.topAnimationNumText1), "6");
    EXPECT_EQ(scene.topAnimationImage1->sprite->resourcePath,
              "Images/Icons/Game/Animals/Panda/MirelEyesOpen");
    EXPECT_EQ(scene.topAnimationImage2->sprite->resourcePath,
              "Images/Icons/Game/Animals/Fox/MirelEyesOpen");
    EXPECT_TRUE(scene.topAnimationImage4->gameObject().activeSelf());

    // A board with one kind of animal fills the first slot only, so the other three must be hidden
    // rather than keep a picture. The scene is asked for again after this Start instead of using
    // the earlier reference.
    Start(SinglePair, 2);
    GameSceneManager& small = game();
    EXPECT_TRUE(small.topAnimationImage1->gameObject().activeSelf());
    EXPECT_EQ(LabelText(small.topAnimationNumText1), "2");
    for (Platform::Image* unused : {small.topAnimationImage2.get(), small.topAnimationImage3.get(),
                                    small.topAnimationImage4.get()}) {
        EXPECT_FALSE(unused->gameObject().activeSelf());
    }
    EXPECT_FALSE(small.topAnimationNumText4->gameObject().activeSelf());
}

TEST_F(GameSceneManagerTest, TimeCountsOnlyInPlayAndTheRingShowsWhatIsLeft) {
    Start(MixedBoard);
    GameSceneManager& scene = game();
    StepSeconds(5.0);
    EXPECT_NEAR(scene.session.elapsed(), 5.0f, 0.05f);
    // The ring is full at the start and empties evenly: after 5 of 52.8 seconds about 0.905 of it
    // is left. The elapsed time is read back from the session, so rounding to whole frames does
    // not count as an error.
    EXPECT_NEAR(scene.progressAnimationBar->fillAmount, 1.0f - scene.session.elapsed() / 52.8f,
                1e-3f);
}

TEST_F(GameSceneManagerTest, JoinedPairIsRemovedWithItsLineAndExplosions) {
    Start(MixedBoard);
    Platform::LogCapture log(Platform::LogLevel::Debug);
    // These references turn false once their object is destroyed, which lets the test ask about
    // tiles that may be gone; a plain pointer would be left dangling.
    Platform::ObjectRef<Platform::GameObject> first(TileObject(0, 0));
    Platform::ObjectRef<Platform::GameObject> second(TileObject(1, 0));

    Tap(0, 0);
    EXPECT_TRUE(Cell(0, 0).selected);
    EXPECT_TRUE(log.Contains("sound effect: tesselChoose"));
    EXPECT_EQ(game().preSelectedBlock, nullptr) << "selected only once the squeeze has ended";
    Squeeze();
    EXPECT_EQ(game().preSelectedBlock, &Cell(0, 0));

    Tap(1, 0);
    EXPECT_TRUE(Cell(1, 0).removed) << "the pair is decided at the tap";
    // The second tile is still being squeezed after 0.3 seconds. Its cell is already marked as
    // removed, yet its object must still be there and no line may be drawn.
    StepSeconds(0.3);
    EXPECT_TRUE(second) << "and shown only once its squeeze has ended";
    EXPECT_EQ(CountObjects("lineAnimation"), 0);
    ASSERT_TRUE(StepUntil([&] { return log.Contains("sound effect: tesselDeleteicon"); }));
    for (const BlockInfo* cell : {&Cell(0, 0), &Cell(1, 0)}) {
        EXPECT_EQ(cell->blockType, BlockType_None);
        EXPECT_FALSE(cell->animationName);
    }
    EXPECT_EQ(game().preSelectedBlock, nullptr);
    EXPECT_EQ(game().session.score(), 200);
    EXPECT_EQ(LabelText(game().scoreLabel), "<#FFFFFF>当前分数:</color><#F6FF9C>200</color>");
    EXPECT_EQ(game().removeNumLabelObject->GetComponent<Platform::Text>()->text, "2");
    EXPECT_TRUE(log.Contains("line animation:0.015 animationDuration:0.03"));
    EXPECT_EQ(CountObjects("lineAnimation"), 1);
    EXPECT_EQ(CountObjects("Explosion"), 1) << "the first at the first tile";

    // The line runs from the first tile to the second, so the second explosion comes slightly
    // later than the first. After another second the line and both explosions must have cleared
    // themselves away.
    StepSeconds(0.1);
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
    EXPECT_EQ(CountObjects("Explosion"), 2) << "the second at the line's end";
    StepSeconds(1.0);
    EXPECT_EQ(CountObjects("lineAnimation"), 0);
    EXPECT_EQ(CountObjects("Explosion"), 0);
}

TEST_F(GameSceneManagerTest, SameAnimalsThatCannotJoinShakeTheWholeBoardAndMoveTheSelection) {
    Start(MixedBoard);
    Platform::LogCapture log(Platform::LogLevel::Debug);
    // This tile belongs to neither end of the pair tapped below, (1, 1) and (4, 2), so any
    // movement of it shows that the shake takes in the whole board.
    Platform::GameObject* panda = TileObject(2, 1);
    const Platform::Vector3 home = panda->transform().position();

    Tap(1, 1);
    Squeeze();
    Tap(4, 2);
    // Stepping stops at the frame where the selection moves, so that 0.05 seconds later falls
    // inside the shake and a further 0.3 seconds falls after its end.
    ASSERT_TRUE(StepUntil([&] { return game().preSelectedBlock == &Cell(4, 2); }));
    EXPECT_TRUE(log.Contains("sound effect: error"));
    EXPECT_TRUE(Cell(4, 2).selected);
    EXPECT_FALSE(Cell(1, 1).selected);
    EXPECT_FALSE(Bubble(1, 1)->enabled);
    EXPECT_EQ(Cell(1, 1).blockType, BlockType_Fill);

    StepSeconds(0.05);
    EXPECT_NE(panda->transform().position(), home) << "every tile shakes, not only the pair";
    StepSeconds(0.3);
    EXPECT_EQ(panda->transform().position(), home);
}

TEST_F(GameSceneManagerTest, OverlappingShakesBringEveryTileBackOntoItsCell) {
    Start(MixedBoard);
    Platform::GameObject* panda = TileObject(2, 1);
    const Platform::Vector3 home = panda->transform().position();
    game().PlayShakeAnimation();
    StepSeconds(0.04);
    // The second shake starts while the first still has the tiles off their places. If it took
    // those positions as home, the tiles would come to rest beside their cells.
    game().PlayShakeAnimation();
    StepSeconds(0.5);
    EXPECT_EQ(panda->transform().position(), home);
}

TEST_F(GameSceneManagerTest, DifferentAnimalsOnlyMoveTheSelection) {
    Start(MixedBoard);
    Platform::LogCapture log(Platform::LogLevel::Debug);
    Platform::GameObject* fox = TileObject(0, 0);
    const Platform::Vector3 home = fox->transform().position();
    // The two animals differ, so this is an ordinary change of mind and not a failed pair: the
    // selection moves on without the error sound or the shake.
    Join(0, 0, 2, 0);
    EXPECT_EQ(game().preSelectedBlock, &Cell(2, 0));
    EXPECT_FALSE(Cell(0, 0).selected);
    EXPECT_FALSE(log.Contains("sound effect: error"));
    StepSeconds(0.1);
    EXPECT_EQ(fox->transform().position(), home) << "no shake";
}

TEST_F(GameSceneManagerTest, TappingTheSelectedTileDropsItAndReusesItsBubble) {
    Start(MixedBoard);
    Platform::LogCapture log(Platform::LogLevel::Debug);
    Tap(3, 0);
    Squeeze();
    Platform::SpriteRenderer* bubble = Bubble(3, 0);
    ASSERT_NE(bubble, nullptr);

    Tap(3, 0);
    EXPECT_TRUE(log.Contains("sound effect: tesselCancelBlock"));
    EXPECT_EQ(game().preSelectedBlock, nullptr);
    // The bubble is switched off and not destroyed, which is why the pointer may be used again
    // below, and why another tap must bring back the same one instead of adding a third child.
    EXPECT_FALSE(bubble->enabled);
    Squeeze();
    EXPECT_EQ(game().preSelectedBlock, nullptr) << "a cancel has no pairing step";

    Tap(3, 0);
    EXPECT_EQ(Bubble(3, 0), bubble);
    EXPECT_TRUE(bubble->enabled);
    EXPECT_EQ(TileObject(3, 0)->transform().childCount(), 2) << "the animal and one bubble";
}

TEST_F(GameSceneManagerTest, SecondTapDuringTheSqueezeCancelsTheSelection) {
    Start(MixedBoard);
    Platform::LogCapture log(Platform::LogLevel::Debug);
    Tap(3, 0);
    // After 0.1 seconds the squeeze is still running, so the second tap meets a cell that is
    // marked as selected while preSelectedBlock is not yet set. When the squeeze ends, it must not
    // bring the cancelled selection back or pair the tile with itself.
    StepSeconds(0.1);
    Tap(3, 0);
    EXPECT_EQ(log.Count("sound effect: tesselChoose"), 1u);
    EXPECT_TRUE(log.Contains("sound effect: tesselCancelBlock"));
    EXPECT_FALSE(Cell(3, 0).selected);
    Squeeze();
    EXPECT_FALSE(log.Contains("sound effect: error"));
    EXPECT_EQ(game().preSelectedBlock, nullptr);
    EXPECT_FALSE(Bubble(3, 0)->enabled);
}

TEST_F(GameSceneManagerTest, TapsOffTheTilesOrOutsidePlayChangeNothing) {
    Start({"Fox . Fox"});
    Platform::LogCapture log(Platform::LogLevel::Debug);
    // Three taps that must do nothing: on the gap between the tiles, at a screen point away from
    // them, and on a real tile while a popup is open.
    Tap(1, 0);
    Platform::Input::FeedPointerDown({5.0f, 5.0f});
    Platform::Input::FeedPointerUp({5.0f, 5.0f});
    Step();
    game().gameStatus = GameStatus::Popup;
    Tap(0, 0);
    // Play resumes before the wait, so a tap that had only been put off by the popup would still
    // show up as a selection.
    game().gameStatus = GameStatus::Normal;
    Squeeze();
    EXPECT_FALSE(Cell(0, 0).selected);
    EXPECT_EQ(game().preSelectedBlock, nullptr);
    EXPECT_FALSE(log.Contains("sound effect: tesselChoose"));
}

}  // namespace
}  // namespace TesselGame::Testing
