#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "Games/Tessel/Scripts/Play/PlaySceneFixture.h"

namespace TesselGame::Testing {
namespace {

// The timing and look of the play screen's effects, watched frame by frame.
class PlayEffectsTest : public PlaySceneTest {
protected:
    // One object as the frames saw it: when it first and last existed, and how it first stood.
    struct Sighting {
        Platform::ObjectRef<Platform::GameObject> object;
        double bornAt = 0.0;
        double lastSeenAt = 0.0;
        Platform::Vector3 position;
        Platform::Vector3 scale;

        double life() const { return lastSeenAt - bornAt; }
    };

    // Every top-level object of one name that lived while it watched.
    struct Sightings {
        std::string name;
        std::vector<Sighting> seen;

        void Note() {
            const double now = Platform::Time::timeAsDouble();
            for (Platform::GameObject* root :
                 Platform::SceneManager::activeScene().GetRootGameObjects()) {
                if (root->name != name || root->destroyRequested()) {
                    continue;
                }
                auto known = std::find_if(seen.begin(), seen.end(), [root](const Sighting& s) {
                    return s.object.get() == root;
                });
                if (known == seen.end()) {
                    seen.push_back({Platform::ObjectRef<Platform::GameObject>(root), now, now,
                                    root->transform().position(), root->transform().localScale});
                } else {
                    known->lastSeenAt = now;
                }
            }
        }
    };

    // Steps `seconds` of game time, noting what lives before every frame.
    void Follow(double seconds, std::initializer_list<Sightings*> watched) {
        const double until = Platform::Time::timeAsDouble() + seconds;
        while (Platform::Time::timeAsDouble() < until) {
            for (Sightings* sightings : watched) {
                sightings->Note();
            }
            Step();
        }
    }

    static Platform::Vector3 Centre(const BlockInfo& cell) {
        const Platform::Vector2 centre = cell.rect.center();
        return {centre.x, centre.y, 0.0f};
    }

    static constexpr double Frame = Platform::FrameLoop::DefaultStep;
};

void ExpectNear(Platform::Vector3 actual, Platform::Vector3 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

// A removed pair: an explosion at the first tile at once, the line growing to the second, an
// explosion there, and the line gone a little later.
TEST_F(PlayEffectsTest, RemovalPlaysTwoExplosionsAndHoldsTheLineForItsTime) {
    Start(MixedBoard);
    const Platform::Vector3 first = Centre(Cell(0, 0));
    const Platform::Vector3 second = Centre(Cell(1, 0));
    game().ConnectTwoBlock(Cell(0, 0), Cell(1, 0), {{0, 0}, {1, 0}});
    const double removedAt = Platform::Time::timeAsDouble();

    Sightings explosionSightings{"Explosion", {}};
    Sightings lineSightings{"lineAnimation", {}};
    Follow(2.0, {&explosionSightings, &lineSightings});
    const std::vector<Sighting>& explosions = explosionSightings.seen;
    const std::vector<Sighting>& lines = lineSightings.seen;

    ASSERT_EQ(explosions.size(), 2u);
    ASSERT_EQ(lines.size(), 1u);
    const Sighting& atFirst = explosions[0];
    const Sighting& atEnd = explosions[1];
    EXPECT_LE(atFirst.bornAt - removedAt, Frame) << "the first explosion plays at the removal";
    ExpectNear(atFirst.position, first, "the first explosion stands on the first tile");
    ExpectNear(atEnd.position, second, "the line ends in an explosion on the second tile");
    for (const Sighting* explosion : {&atFirst, &atEnd}) {
        ExpectNear(explosion->scale, {0.2f, 0.2f, 1.0f}, "an explosion is small");
        EXPECT_NEAR(explosion->life(), 0.5, 2 * Frame) << "an explosion lasts half a second";
    }
    // Growth takes a few frames and a wait of 0.03 s; the line stays 0.6 s after its explosion.
    EXPECT_LT(atEnd.bornAt - removedAt, 0.15);
    EXPECT_NEAR(lines[0].lastSeenAt - atEnd.bornAt, 0.6, 2 * Frame);
}

// A tap squeezes the tile to three quarters, holds, and lets it back to its size.
TEST_F(PlayEffectsTest, SelectionSqueezesTheTileToThreeQuartersAndBack) {
    Start(MixedBoard);
    Platform::GameObject* tile = TileObject(3, 0);
    const float full = tile->transform().localScale.x;
    Tap(3, 0);
    float smallest = full;
    double heldFor = 0.0;
    const double until = Platform::Time::timeAsDouble() + 0.5;
    while (Platform::Time::timeAsDouble() < until) {
        const float s = tile->transform().localScale.x;
        smallest = std::min(smallest, s);
        heldFor += std::abs(s - 0.75f * full) < 1e-4f * full ? Frame : 0.0;
        Step();
    }
    EXPECT_NEAR(smallest, 0.75f * full, 1e-4f * full);
    EXPECT_NEAR(heldFor, 0.1, 2 * Frame) << "held at its smallest for 0.1 s";
    EXPECT_FLOAT_EQ(tile->transform().localScale.x, full);
}

// A failed pair shakes every tile up and to the left and back, twice.
TEST_F(PlayEffectsTest, ShakeGoesUpAndLeftAndBackTwice) {
    Start(MixedBoard);
    Platform::GameObject* tile = TileObject(2, 1);
    const Platform::Vector3 home = tile->transform().position();
    game().PlayShakeAnimation();
    int excursions = 0;
    bool away = false;
    Platform::Vector3 farthest = home;
    const double until = Platform::Time::timeAsDouble() + 0.4;
    while (Platform::Time::timeAsDouble() < until) {
        Step();
        const Platform::Vector3 at = tile->transform().position();
        const float distance = std::hypot(at.x - home.x, at.y - home.y);
        if (!away && distance > 0.09f) {
            away = true;
            ++excursions;
        } else if (away && distance < 0.01f) {
            away = false;
        }
        if (distance > std::hypot(farthest.x - home.x, farthest.y - home.y)) {
            farthest = at;
        }
    }
    EXPECT_EQ(excursions, 2);
    ExpectNear(farthest, {home.x - 0.1f, home.y + 0.1f, home.z}, "up and to the left");
    ExpectNear(tile->transform().position(), home, "back on its cell");
}

// Equal orders draw in the order of the hierarchy: the bubble comes after the animal under the
// tile, and the line after every tile, so for each pair "not below" is "drawn over".
TEST_F(PlayEffectsTest, BubbleDrawsOverTheAnimalAndTheLineOverEveryTile) {
    Start(MixedBoard);
    Tap(3, 0);
    Squeeze();
    game().ConnectTwoBlock(Cell(0, 0), Cell(1, 0), {{0, 0}, {1, 0}});
    Platform::GameObject* tile = TileObject(3, 0);
    auto order = [](Platform::GameObject& object) {
        return object.GetComponent<Platform::SpriteRenderer>()->drawingOrder();
    };
    const int base = order(*tile);
    const int animal = order(tile->transform().Find("animationSpriteRender")->gameObject());
    const int bubble = order(tile->transform().Find("maskLayerSpriteRender")->gameObject());
    Platform::GameObject* line = Platform::GameObject::Find("lineAnimation");
    ASSERT_NE(line, nullptr);
    const int lineOrder = line->GetComponent<Platform::LineRenderer>()->drawingOrder();
    EXPECT_GE(animal, base);
    EXPECT_GE(bubble, animal);
    EXPECT_GE(lineOrder, bubble);
}

}  // namespace
}  // namespace TesselGame::Testing
