/*
 * Checks tween sequences: chains of scale, move, fade, wait and call steps that play on one target
 * object. A sequence is built step by step, starts with Play and advances with the frame loop,
 * while its calls write to the journal to show when and in which order they ran. Further tests end
 * sequences early, by killing them or by destroying their target, and expect no further calls.
 * Frame counts follow from the step lengths, so changing a duration in Squeeze changes the numbers
 * in several tests.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "Platform/Core/AlphaTarget.h"
#include "Platform/Core/Tween.h"

namespace Platform::Testing {
namespace {

using ::testing::ElementsAre;

class TweenTest : public EngineTest {
protected:
    // The squeeze of a selected tile: 0.14 s down, 0.1 s held, 0.14 s back, then the action.
    TweenHandle Squeeze(GameObject& tile, std::string name) {
        // The name is captured by copy because the call runs long after this method has returned.
        // The targets have a z of 0, so a finished squeeze leaves the tile at (1, 1, 0) and not at
        // (1, 1, 1).
        return Tween::Sequence(tile)
            .ScaleTo({0.75f, 0.75f, 0.0f}, 0.14f)
            .Wait(0.1f)
            .ScaleTo({1.0f, 1.0f, 0.0f}, 0.14f)
            .Call([this, name] { journal.push_back(name); })
            .Play();
    }
};

TEST_F(TweenTest, ASequenceLastsTheSumOfItsStepsAndNotAFrameLess) {
    struct Case {
        float step;
        // The action must run in the frame after these. At 0.1 s a frame the fourth frame reaches
        // 0.4 s and passes 0.38 s. This works only if time left over from one step carries into
        // the next: rounding each step up to whole frames would take 2 + 1 + 2 = 5.
        int framesBeforeTheEnd;
    };
    // 0.38 s: 22.8 frames at 60 a second, exactly 19 steps of 0.02 s, 3.8 steps of 0.1 s.
    for (const Case c : {Case{1.0f / 60.0f, 22}, Case{0.02f, 18}, Case{0.1f, 3}}) {
        GameObject* tile = GameObject::Create("Tile");
        journal.clear();
        Squeeze(*tile, "done");
        loop.Run(c.framesBeforeTheEnd, c.step);
        EXPECT_TRUE(journal.empty()) << "step " << c.step;
        loop.Run(1, c.step);
        EXPECT_THAT(journal, ElementsAre("done")) << "step " << c.step;
        EXPECT_EQ(tile->transform().localScale, (Vector3{1.0f, 1.0f, 0.0f}));
        // Removes the tile so that the next case starts with its own object and no leftover
        // sequence.
        GameObject::Destroy(tile);
    }
}

TEST_F(TweenTest, MotionEasesOutQuadraticallyFromTheValueAtTheStepsStart) {
    GameObject* tile = GameObject::Create("Tile");
    tile->transform().localScale = {2.0f, 2.0f, 1.0f};
    // The start value is read when the step begins, so the motion runs from 2 and not from a
    // default scale of 1. Eased progress is 1 - (1 - t)^2: a quarter of the time gives 0.4375 and
    // half of it gives 0.75, so x goes from 2 to 1.125 to 0.5.
    Tween::Sequence(*tile).ScaleTo({0.0f, 0.0f, 1.0f}, 0.2f).Play();
    loop.Run(1, 0.05f);  // played between frames: the next frame counts in full
    EXPECT_FLOAT_EQ(tile->transform().localScale.x, 2.0f - 2.0f * 0.4375f);  // t = 0.25
    loop.Run(1, 0.05f);
    EXPECT_FLOAT_EQ(tile->transform().localScale.x, 2.0f - 2.0f * 0.75f);  // t = 0.5
    EXPECT_FLOAT_EQ(Tween::Ease(0.0f), 0.0f);
    EXPECT_FLOAT_EQ(Tween::Ease(1.0f), 1.0f);
}

TEST_F(TweenTest, SequencesThatEndTogetherRunTheirActionsInPlayOrder) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    // Played in the opposite order to the tiles' creation, so the journal shows that play order
    // decides and not object order.
    Squeeze(*b, "b first");
    Squeeze(*a, "a first");
    Step(5);
    // A second squeeze on a tile whose squeeze is still running: both run to their ends.
    Squeeze(*a, "a second");
    // Frames 5 + 18 make the 23 that a squeeze needs, so the first two end here. The later one has
    // had 18 and ends with the next 5.
    Step(18);
    EXPECT_THAT(journal, ElementsAre("b first", "a first"));
    Step(5);
    EXPECT_THAT(journal, ElementsAre("b first", "a first", "a second"));
}

TEST_F(TweenTest, ADestroyedTargetTakesItsSequencesWithItAndNoActionRuns) {
    GameObject* tile = GameObject::Create("Tile");
    const ObjectRef<GameObject> ref = tile;
    Squeeze(*tile, "first");
    Squeeze(*tile, "second");
    Step(3);
    // The delay is shorter than one frame, so the tile goes while both squeezes are still in
    // progress. The 30 frames that follow would have been enough for both to finish.
    GameObject::Destroy(tile, 0.01f);
    Step(30);
    EXPECT_FALSE(ref);
    EXPECT_TRUE(journal.empty());
}

TEST_F(TweenTest, KilledSequencesStopWhereTheyAre) {
    GameObject* tile = GameObject::Create("Tile");
    TweenHandle one = Squeeze(*tile, "one");
    const TweenHandle two = Squeeze(*tile, "two");
    Step(3);
    EXPECT_TRUE(one.isPlaying());
    // Kill on a handle ends that one sequence, while Tween::Kill further down ends what is still
    // playing on the object.
    one.Kill();
    EXPECT_FALSE(one.isPlaying());
    EXPECT_TRUE(two.isPlaying());
    Tween::Kill(*tile);
    Step(30);
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(two.isPlaying());
}

TEST_F(TweenTest, AnActionMayDestroyItsTargetOrPlayMoreOnIt) {
    GameObject* tile = GameObject::Create("Tile");
    const ObjectRef<GameObject> ref = tile;
    // Here a call adds a sequence while the tween system is working through its list, so playing
    // from inside an action must not disturb the one in progress.
    Tween::Sequence(*tile)
        .Call([this, tile] {
            journal.push_back("first");
            Tween::Sequence(*tile)
                .Wait(0.02f)
                .Call([this] { journal.push_back("chained"); })
                .Play();
        })
        .Play();
    // The chained wait of 0.02 s is a little over one frame, so three frames are enough for both
    // entries.
    Step(3);
    Tween::Sequence(*tile)
        .Call([this, tile] {
            journal.push_back("last");
            // The action removes the target of the very sequence that is running it. The steps
            // after it must be dropped, since they would act on an object that is gone.
            GameObject::Destroy(tile);
        })
        .Wait(1.0f)
        .Call([this] { journal.push_back("never"); })
        .Play();
    Step(2);
    EXPECT_THAT(journal, ElementsAre("first", "chained", "last"));
    EXPECT_FALSE(ref);
}

// A component that can be faded: the tween knows it only through the AlphaTarget interface, and
// the test reads the plain value.
class Fader : public Component, public AlphaTarget {
public:
    float alpha() const override { return value; }
    void SetAlpha(float alpha) override { value = alpha; }
    float value = 0.0f;
};

TEST_F(TweenTest, MovesReachWorldPositionsAndFadesTheirAlphaTarget) {
    GameObject* parent = GameObject::Create("Parent");
    parent->transform().localPosition = {10.0f, 0.0f, 0.0f};
    parent->transform().localScale = {2.0f, 2.0f, 1.0f};
    GameObject* child = GameObject::Create("Child", &parent->transform());
    auto* fader = child->AddComponent<Fader>();
    GameObject* plain = GameObject::Create("Plain");

    // MoveTo takes a world position. Below a parent at (10, 0, 0) with scale 2, the target (4, 6,
    // 0) is stored as the local position (-3, 3, 0).
    Tween::Sequence(*child).MoveTo({4.0f, 6.0f, 0.0f}, 0.1f).FadeTo(1.0f, 0.1f).Play();
    // Plain has nothing to fade, yet the sequence must still go on to its call and not fail or get
    // stuck.
    Tween::Sequence(*plain).FadeTo(1.0f, 0.1f).Call([this] { journal.push_back("waited"); }).Play();
    // Two steps of 0.1 s need 12 frames at 60 a second; the thirteenth leaves room for rounding.
    Step(13);
    EXPECT_EQ(child->transform().position(), (Vector3{4.0f, 6.0f, 0.0f}));
    EXPECT_EQ(child->transform().localPosition, (Vector3{-3.0f, 3.0f, 0.0f}));
    EXPECT_EQ(fader->value, 1.0f);
    EXPECT_THAT(journal, ElementsAre("waited"));
}

}  // namespace
}  // namespace Platform::Testing
