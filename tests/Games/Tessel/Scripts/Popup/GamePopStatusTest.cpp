/*
 * Checks the win and lose popups at the end of a level. Score, stars and outcome are set on the
 * popup before its first frame, in which it writes the score label and paints the stars. The
 * buttons then store the current level and load either the play scene or the level map. Each test
 * makes its popup through the fixture, whose small scene layouts stand for the screens the buttons
 * lead to.
 */
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <ostream>
#include <string>

#include "Games/Tessel/Scripts/Popup/GamePopStatus.h"
#include "Games/Tessel/Scripts/Popup/GameScreenFixture.h"
#include "Platform/Core/Scene.h"
#include "Platform/Core/SceneManager.h"
#include "Platform/Render/Sprite.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"

namespace TesselGame::Testing {
namespace {

using Platform::GameObject;

class EndOfLevelPopup : public GameScreenTest {
protected:
    // The scenes the buttons may load. Finding NewLevel later proves that a scene was really built
    // from one of them, not only that its name changed.
    EndOfLevelPopup() {
        layouts["GameScene"] = R"({"objects": [{"name": "NewLevel"}]})";
        layouts["LevelScene"] = R"({"objects": [{"name": "NewLevel"}]})";
    }

    GamePopStatus* Make(const char* layout, int score, int stars, bool won) {
        GameObject* popup = Platform::Layout::Instantiate(layout, &popupCanvas->transform());
        auto* status = popup->GetComponent<GamePopStatus>();
        // All three are set before the caller's first Step, because the popup reads them in its
        // first frame.
        status->currentScore = score;
        status->starObtained = stars;
        status->showStarAchievement = won;
        return status;
    }

    // Stars are numbered from 1, and the number is the end of the object's path.
    static Platform::Image& Star(GamePopStatus& popup, int star) {
        return *popup.transform()
                    .Find(GamePopStatus::StarPath + std::to_string(star))
                    ->gameObject()
                    .GetComponent<Platform::Image>();
    }

    // What each star shows: "yellow", "grey", or "kept" for the picture it had before.
    static std::array<std::string, 3> Stars(GamePopStatus& popup) {
        std::array<std::string, 3> shown;
        for (int star = 1; star <= 3; ++star) {
            const auto& sprite = Star(popup, star).sprite;
            // A missing picture means "kept" only if ClearStars ran before the popup's first
            // frame. Any picture besides the two known ones gives "other", which matches no case.
            shown[star - 1] = sprite == nullptr                                   ? "kept"
                              : sprite->resourcePath == GamePopStatus::WonStar    ? "yellow"
                              : sprite->resourcePath == GamePopStatus::MissedStar ? "grey"
                                                                                  : "other";
        }
        return shown;
    }

    // Without this, a star left alone would still show its template's picture and could not be
    // told from one that was just painted.
    static void ClearStars(GamePopStatus& popup) {
        for (int star = 1; star <= 3; ++star) {
            Star(popup, star).sprite = nullptr;
        }
    }

    // Invokes the click handler directly, so the button's place on the screen and what covers it
    // play no part.
    static void Press(GamePopStatus& popup, const char* button) {
        popup.transform()
            .Find(button)
            ->gameObject()
            .GetComponent<Platform::Button>()
            ->onClick.Invoke();
    }
};

// The expected pictures run from star 1 to star 3.
struct StarCase {
    const char* layout;
    bool won;
    int stars;
    std::array<std::string, 3> shown;
};

std::ostream& operator<<(std::ostream& out, const StarCase& c) {
    return out << c.layout << " with " << c.stars << " stars";
}

class StarTable : public EndOfLevelPopup, public testing::WithParamInterface<StarCase> {};

TEST_P(StarTable, ScoreAndStarsBeforeTheFirstFrame) {
    const StarCase& c = GetParam();
    GamePopStatus* popup = Make(c.layout, 4200, c.stars, c.won);
    // Has to come before the Step, which paints the stars.
    ClearStars(*popup);
    Step();
    EXPECT_EQ(popup->scoreLabel->text, "<#00ABCE>分数:</color><#00E447>4200</color>");
    EXPECT_EQ(Stars(*popup), c.shown) << c.layout << " with " << c.stars << " stars";
}

// A win paints as many stars yellow as were earned and the rest grey: 2 gives yellow, yellow,
// grey. Counts outside 0 to 3 are not pulled into range but leave all three stars untouched, and a
// lost level does the same even with 3 stars.
INSTANTIATE_TEST_SUITE_P(
    Cases, StarTable,
    testing::Values(StarCase{"Templates/WinPopup", true, 0, {"grey", "grey", "grey"}},
                    StarCase{"Templates/WinPopup", true, 1, {"yellow", "grey", "grey"}},
                    StarCase{"Templates/WinPopup", true, 2, {"yellow", "yellow", "grey"}},
                    StarCase{"Templates/WinPopup", true, 3, {"yellow", "yellow", "yellow"}},
                    StarCase{"Templates/WinPopup", true, 4, {"kept", "kept", "kept"}},
                    StarCase{"Templates/WinPopup", true, -1, {"kept", "kept", "kept"}},
                    StarCase{"Templates/LosePopup", false, 3, {"kept", "kept", "kept"}}));

struct NavigationCase {
    const char* layout;
    const char* button;
    // Empty when no level is stored yet. That counts as level 0, so Next stores 1.
    std::optional<int> levelBefore;
    int levelAfter;
    const char* scene;
};

std::ostream& operator<<(std::ostream& out, const NavigationCase& c) {
    return out << c.layout << " " << c.button << " at level " << c.levelBefore.value_or(0);
}

class Navigation : public EndOfLevelPopup, public testing::WithParamInterface<NavigationCase> {};

TEST_P(Navigation, ButtonsStoreTheLevelAndChangeTheScreen) {
    const NavigationCase& c = GetParam();
    layouts["LevelScene"] = R"({"objects": [{"name": "NewLevel"}]})";
    if (c.levelBefore) {
        Platform::Preferences::SetInt("currentGameLevel", *c.levelBefore);
    }
    // The outcome follows from the layout, so a case cannot pair the win popup with a loss.
    GamePopStatus* popup = Make(c.layout, 100, 3, std::string(c.layout) == "Templates/WinPopup");
    Step();
    Press(*popup, c.button);
    // Gives the scene change asked for by the click two frames to take effect.
    Step(2);
    EXPECT_EQ(Platform::Preferences::GetInt("currentGameLevel", -1), c.levelAfter);
    EXPECT_EQ(Platform::SceneManager::activeScene().name(), c.scene);
    EXPECT_NE(GameObject::Find("NewLevel"), nullptr);
}

// Next adds one to the stored level, as 7 to 8, up to the last step from 89 to 90. Restart and
// Levels leave the level as it is and differ only in the scene they load.
INSTANTIATE_TEST_SUITE_P(
    Cases, Navigation,
    testing::Values(NavigationCase{"Templates/WinPopup", "Buttons/Next", std::nullopt, 1,
                                   "GameScene"},
                    NavigationCase{"Templates/WinPopup", "Buttons/Next", 7, 8, "GameScene"},
                    NavigationCase{"Templates/WinPopup", "Buttons/Next", 89, 90, "GameScene"},
                    // The last level has no next one: back to the map.
                    NavigationCase{"Templates/WinPopup", "Buttons/Next", 90, 90, "LevelScene"},
                    NavigationCase{"Templates/WinPopup", "Buttons/Restart", 7, 7, "GameScene"},
                    NavigationCase{"Templates/WinPopup", "Buttons/Levels", 7, 7, "LevelScene"},
                    NavigationCase{"Templates/LosePopup", "Buttons/Restart", 7, 7, "GameScene"},
                    NavigationCase{"Templates/LosePopup", "Buttons/Levels", 7, 7, "LevelScene"}));

TEST_F(EndOfLevelPopup, ALevelMapThatCannotBeLoadedLeavesTheScreenAsItIs) {
    // Cut-off JSON in place of the fixture's layout, so reading the scene fails.
    layouts["LevelScene"] = "{";
    GamePopStatus* popup = Make("Templates/LosePopup", 100, 0, false);
    Step();
    // Started after the popup is set up and limited to errors, so the one line expected below
    // belongs to the failed load.
    Platform::LogCapture log(Platform::LogLevel::Error);
    Press(*popup, "Buttons/Levels");
    Step(2);
    // An ASSERT, because front() on an empty list is undefined.
    ASSERT_EQ(log.Lines().size(), 1u);
    // Only the beginning is compared; what follows the colon is the cause of the failure.
    EXPECT_TRUE(log.Lines().front().starts_with("cannot load scene LevelScene: "));
    // The very same popup is still there, so the old screen is not taken down before the new one
    // could be read.
    EXPECT_EQ(GameObject::Find("LosePopup"), &popup->gameObject());
}

}  // namespace
}  // namespace TesselGame::Testing
