#pragma once

#include <cstdint>
#include <vector>

#include "Games/Tessel/Scripts/Board/KindCountEntry.h"
#include "Games/Tessel/Scripts/Popup/PopupObject.h"
#include "Platform/Base/Math.h"
#include "Platform/Core/ObjectRef.h"

namespace Platform {
class Image;
class Text;
}  // namespace Platform

namespace TesselGame {

// The start popup of an open level: its title, the stars of its last win and its four goals,
// the most frequent animals with their tile counts. Showing it selects the level that the play
// screen loads next, even when the player closes it without playing.
class PlayPopupObject : public PopupObject {
public:
    static constexpr int GoalCount = 4;
    static constexpr const char* TitlePath = "PopupBgView/Title/LevelTitleText";
    // Goal k (0 to 3) is at GoalPaths[k] + "/Item" (its animal) and + "/Text - Amount".
    static constexpr const char* GoalPaths[GoalCount] = {
        "Goals/SubGoal/FirstGoal", "Goals/SubGoal/SecondGoal", "Goals/SubGoal/ThreeGoal",
        "Goals/SubGoal/FourGoal"};
    static constexpr const char* AnimalSpriteFolder = "Images/Icons/Game/Animals/";
    static constexpr const char* AnimalSpriteName = "/MirelEyesOpen";

    std::int32_t starsObtained = 0;
    std::int32_t gameLevels = 0;
    std::vector<KindCountEntry> animationNameList;
    Platform::Color enabledColor{1.0f, 0.8f, 0.1f, 1.0f};
    Platform::Color disabledColor{0.6f, 0.6f, 0.6f, 1.0f};
    Platform::ObjectRef<Platform::Image> leftStarImage;
    Platform::ObjectRef<Platform::Image> middleStarImage;
    Platform::ObjectRef<Platform::Image> rightStarImage;
    Platform::ObjectRef<Platform::Text> playText;

    void SetAchievedStars(int starsObtained, int gameLevels,
                          std::vector<KindCountEntry> animationNameList);

    // Fills the popup. A level with fewer than four kinds hides the goals it has no animal for.
    void Start() override;

    void Fields(Platform::FieldVisitor& visitor) override;

private:
    void ColourStars();
    void ShowGoals();
};

}  // namespace TesselGame
