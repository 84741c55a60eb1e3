// The road from the home screen into a level and its pause popup, played on the keys only
// through the real program: a script of real key events and the scenes it dumps on the way.

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "Road/ProgramRun.h"

namespace {

using Json = nlohmann::json;

// Home: the first Enter shows the focus on the play button, the second presses it. The keys
// stay in use from then on: on the map Enter presses level 1, the focus's start, and in its
// popup the play button.
constexpr const char* KeysOnlyScript = R"(key Return
key Return
wait 60
dump map.json
key Return
wait 30
key Return
wait 300
key Escape
wait 60
dump paused.json
key Escape
wait 60
dump playing.json
)";

class KeyboardRoad : public TesselGame::Testing::ProgramRun {
protected:
    KeyboardRoad() { std::ofstream(folder / "keys.txt") << KeysOnlyScript; }
};

bool HasActive(const Json& dump, const std::string& name) {
    for (const Json& object : dump["objects"]) {
        const std::string path = object["path"];
        if ((path == name || path.ends_with("/" + name)) && object["active"] == true) {
            return true;
        }
    }
    return false;
}

TEST_F(KeyboardRoad, EnterPlaysEscapePausesAndContinuesWithoutAPointer) {
    ASSERT_EQ(Run("--lang en --input keys.txt"), 0) << Output();
    EXPECT_EQ(Dump("map.json")["scene"], "LevelScene");
    const Json paused = Dump("paused.json");
    EXPECT_EQ(paused["scene"], "GameScene");
    EXPECT_TRUE(HasActive(paused, "PausePopup")) << "Escape pressed the pause button";
    EXPECT_TRUE(HasActive(paused, "FocusRing")) << "the popup shows where the focus is";
    const Json playing = Dump("playing.json");
    EXPECT_EQ(playing["scene"], "GameScene");
    EXPECT_FALSE(HasActive(playing, "PausePopup")) << "Escape pressed its continue button";
}

}  // namespace
