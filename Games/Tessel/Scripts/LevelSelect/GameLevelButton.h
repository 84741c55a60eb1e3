#pragma once

#include <string>

#include "Platform/Core/Behaviour.h"
#include "Platform/Core/ObjectRef.h"

namespace Platform {
class GameObject;
class Image;
class Text;
}  // namespace Platform

namespace TesselGame {

// One level's button on the level map: open with its number and stars, or locked with a padlock
// and an animal head. Its child "Button" carries the opener of the level's start popup.
class GameLevelButton : public Platform::Behaviour {
public:
    static constexpr const char* OpenBorderSprite = "Images/Buttons/Circle/MirelCircle";
    static constexpr const char* LockedBorderSprite = "Images/Buttons/Circle/MirelBorder";
    static constexpr const char* CircleSpriteFolder = "Images/Buttons/Circle/";
    static constexpr const char* LockedCircleSprite =
        "Images/Buttons/Circle/MirelCircleButton-Transparent";
    static constexpr const char* HeadSpriteFolder = "Images/Icons/Icons/AnimalsHead/";
    static constexpr const char* WonStarSprite = "Images/Icons/Icons/Stars/Level/MirelStar-Yellow";
    static constexpr const char* GreyStarSprite = "Images/Icons/Icons/Stars/Level/MirelStar-Gray";

    Platform::ObjectRef<Platform::Text> levelTextLabel;
    Platform::ObjectRef<Platform::Image> whiteBorderObj;
    Platform::ObjectRef<Platform::Image> circleBtnObj;
    Platform::ObjectRef<Platform::GameObject> animalIconObj;
    Platform::ObjectRef<Platform::GameObject> starObj;
    Platform::ObjectRef<Platform::GameObject> lockGameObj;
    Platform::ObjectRef<Platform::GameObject> star1Obj;
    Platform::ObjectRef<Platform::GameObject> star2Obj;
    Platform::ObjectRef<Platform::GameObject> star3Obj;

    // Shows the button open (with starNums stars, 0 to 3; another count leaves the stars as
    // they are) or locked, and hands the level and whether it is open to the opener on the
    // child "Button". Throws when the template lacks one of its parts.
    void levelBtnInfo(bool active, int levels, int starNums, const std::string& animalName,
                      const std::string& bgColorName);

    void Fields(Platform::FieldVisitor& visitor) override;

private:
    void ShowStars(int starNums);
};

}  // namespace TesselGame
