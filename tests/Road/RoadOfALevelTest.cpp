// Runs the real program through a player's road with an input script, and reads the scene it
// ends on from its dump.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "Road/ProgramRun.h"

namespace {

using Json = nlohmann::json;

class RoadOfALevel : public TesselGame::Testing::ProgramRun {
protected:
    int Run(const std::string& script) {
        // A fixed deal, so that autoplay wins: a fresh one can end in two pairs that block each
        // other once the shuffles are spent.
        return ProgramRun::Run("--lang en --ads auto --seed 1 --input '" + script + "'");
    }
};

// What the map shows of one level button: whether it is locked, and how many yellow stars.
struct LevelButton {
    bool found = false;
    bool locked = false;
    int stars = 0;
};

LevelButton Shown(const Json& dump, int level) {
    const std::string button = "btn" + std::to_string(level);
    LevelButton shown;
    const Json* lock = nullptr;
    for (const Json& object : dump["objects"]) {
        const std::string path = object["path"];
        if (path.ends_with("/" + button + "/Button/Lock")) {
            lock = &object;
        }
    }
    if (lock == nullptr) {
        return shown;
    }
    shown.found = true;
    shown.locked = (*lock)["active"];
    for (int star = 1; star <= 3; ++star) {
        const std::string suffix = "/" + button + "/Stars/Star" + std::to_string(star) + "/Icon";
        for (const Json& object : dump["objects"]) {
            const std::string path = object["path"];
            if (path.ends_with(suffix) && object["active"] == true &&
                object.value("sprite", "").ends_with("MirelStar-Yellow")) {
                ++shown.stars;
            }
        }
    }
    return shown;
}

TEST_F(RoadOfALevel, AWinOnLevelOneShowsItsStarsOnTheMapAndOpensLevelTwo) {
    ASSERT_EQ(Run(ROAD_SCRIPT), 0) << Output();
    const std::string output = Output();
    const std::size_t won = output.find("level 1: win score ");
    ASSERT_NE(won, std::string::npos) << output;
    const std::size_t starsAt = output.find(" stars ", won);
    ASSERT_NE(starsAt, std::string::npos) << output;
    const int stars = std::stoi(output.substr(starsAt + 7));

    const Json dump = Dump("road.json");
    EXPECT_EQ(dump["scene"], "LevelScene");
    const LevelButton first = Shown(dump, 1);
    const LevelButton second = Shown(dump, 2);
    const LevelButton third = Shown(dump, 3);
    ASSERT_TRUE(first.found && second.found && third.found) << "no level buttons in the dump";
    EXPECT_FALSE(first.locked);
    EXPECT_GE(stars, 1);
    EXPECT_EQ(first.stars, stars) << "the map shows the stars the win earned";
    EXPECT_FALSE(second.locked) << "a win opens the next level";
    EXPECT_EQ(second.stars, 0);
    EXPECT_TRUE(third.locked);
}

}  // namespace

namespace {

class RepeatableDeal : public TesselGame::Testing::ProgramRun {
protected:
    // The scene a few frames into level 30, dealt from `seed` on a data folder of its own (a
    // stored board would be shown again instead of a new deal).
    Json Dealt(int seed, const std::string& name) {
        EXPECT_EQ(Run("--level 30 --frames 5 --seed " + std::to_string(seed) + " --data-dir " +
                      name + " --dump " + name + ".json"),
                  0)
            << Output();
        return Dump(name + ".json");
    }
};

TEST_F(RepeatableDeal, TheSameSeedDealsTheSameBoardAndAnotherSeedAnotherOne) {
    const Json first = Dealt(4, "first");
    EXPECT_EQ(first, Dealt(4, "again"));
    EXPECT_NE(first, Dealt(5, "other"));
}

}  // namespace
