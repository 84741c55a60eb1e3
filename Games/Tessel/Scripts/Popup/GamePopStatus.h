#pragma once

#include <cstdint>
#include <memory>

#include "Games/Tessel/Scripts/Scene/SceneTransitionManager.h"
#include "Platform/Core/Behaviour.h"
#include "Platform/Core/ObjectRef.h"

namespace Platform {
class Text;
}

namespace TesselGame {

// The win and the loss popup: the score, the stars of a win, and the buttons that restart the
// level, go on to the next one or back to the level map ("RestartGame", "NextLevel",
// "ChooseLevel"). The opener sets the score and the stars before the popup's first frame.
class GamePopStatus : public Platform::Behaviour {
public:
    // The score's caption and figure, "{0}" of the language file's format.
    static constexpr const char* ScoreKey = "resultScore";
    static constexpr const char* ScoreCaptionColor = "00ABCE";
    static constexpr const char* ScoreColor = "00E447";
    static constexpr const char* WonStar = "Images/Icons/Icons/Stars/Basic/MirelStar-(Soft)Yellow";
    static constexpr const char* MissedStar = "Images/Icons/Icons/Stars/Basic/MirelStar-(Soft)Gray";
    // Star k of the win popup is at StarPath + k, k = 1 to 3.
    static constexpr const char* StarPath = "Content/Stars/Star ";

    std::int32_t currentScore = 0;
    // 0 to 3; another value leaves the stars as the template has them.
    std::int32_t starObtained = 0;
    bool showStarAchievement = false;
    Platform::ObjectRef<Platform::Text> scoreLabel;
    // The popup's own requester, in no scene.
    std::unique_ptr<SceneTransitionManager> sceneTransitionManager =
        std::make_unique<SceneTransitionManager>();

    GamePopStatus();

    void Start() override;

    void RestartGame();
    // "currentGameLevel" + 1 (an absent level counts as 0) on the play screen; after the last
    // level there is no next one, and the road goes back to the level map instead.
    void NextLevel();
    void ChooseLevel();

    void Fields(Platform::FieldVisitor& visitor) override;

private:
    void ShowStars();
    void GoTo(const char* sceneName);
};

}  // namespace TesselGame
