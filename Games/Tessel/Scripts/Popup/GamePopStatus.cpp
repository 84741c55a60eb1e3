/*
 * Shows a finished level's result and then leads to another scene. Start reads the score and star
 * fields once, so values set later are not shown. The button messages end in GoTo, except that
 * NextLevel stays put when LevelGate refuses; the next level's number is handed on through the
 * stored CurrentGameLevel, not through the transition.
 */
#include "Games/Tessel/Scripts/Popup/GamePopStatus.h"

#include <stdexcept>
#include <string>

#include "Games/Common/TesselData.h"
#include "Games/Common/TextFormat.h"
#include "Games/Tessel/Scripts/Level/GameDataManager.h"
#include "Games/Tessel/Scripts/Player/PreferenceKeys.h"
#include "Games/Tessel/Scripts/Scene/LevelGate.h"
#include "Platform/Core/FieldVisitor.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Render/Resources.h"
#include "Platform/Render/Sprite.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"

namespace TesselGame {

GamePopStatus::GamePopStatus() {
    RegisterMessage("RestartGame", [this](const std::string&) { RestartGame(); });
    RegisterMessage("NextLevel", [this](const std::string&) { NextLevel(); });
    RegisterMessage("ChooseLevel", [this](const std::string&) { ChooseLevel(); });
}

void GamePopStatus::Start() {
    if (!scoreLabel) {
        throw std::runtime_error("the popup " + gameObject().name + " has no score label");
    }
    scoreLabel->text = ColouredFormat(TesselData::localStringByKey(ScoreKey),
                                      std::to_string(currentScore), ScoreCaptionColor, ScoreColor);
    if (showStarAchievement) {
        ShowStars();
    }
}

void GamePopStatus::ShowStars() {
    if (starObtained < 0 || starObtained > 3) {
        return;
    }
    const auto won = Platform::Resources::Load<Platform::Sprite>(WonStar);
    const auto missed = Platform::Resources::Load<Platform::Sprite>(MissedStar);
    // With starObtained 2, stars 1 and 2 get the won sprite and star 3 the missed one; with 0 all
    // three are missed.
    for (int star = 1; star <= 3; ++star) {
        const std::string path = StarPath + std::to_string(star);
        Platform::Transform* child = transform().Find(path);
        auto* image =
            child != nullptr ? child->gameObject().GetComponent<Platform::Image>() : nullptr;
        if (image == nullptr) {
            throw std::runtime_error("the popup " + gameObject().name + " has no image at " + path);
        }
        image->sprite = star <= starObtained ? won : missed;
    }
}

void GamePopStatus::RestartGame() {
    GoTo("GameScene");
}

void GamePopStatus::NextLevel() {
    const int level = Read(PreferenceKeys::CurrentGameLevel);
    // Covers the last level and any greater stored number, so no level beyond LastLevel is written
    // here.
    if (level >= GameDataManager::LastLevel) {
        ChooseLevel();
        return;
    }
    // A next level that cannot be played keeps the player on this popup, told why.
    if (!LevelGate::Open(level + 1)) {
        return;
    }
    // Stored only once the gate has agreed, so a refusal leaves the current level as it was, and
    // before GoTo, so the scene change starts with the new number in place. A stored 4 becomes 5;
    // an absent level becomes 1.
    Write(PreferenceKeys::CurrentGameLevel, level + 1);
    GoTo("GameScene");
}

void GamePopStatus::ChooseLevel() {
    GoTo("LevelScene");
}

// The name is set before the transition is performed, because the same requester object serves
// every button.
void GamePopStatus::GoTo(const char* sceneName) {
    sceneTransitionManager->scene = sceneName;
    sceneTransitionManager->PerformTransition();
}

void GamePopStatus::Fields(Platform::FieldVisitor& visitor) {
    visitor.Field("scoreLabel", scoreLabel);
    visitor.Field("currentScore", currentScore);
    visitor.Field("starObtained", starObtained);
    visitor.Field("showStarAchievement", showStarAchievement);
}

}  // namespace TesselGame
