/*
 * Turns the state of one level into what its button shows and what a click on it will do.
 * levelBtnInfo resolves the six main parts first, then dresses the button as open or locked, and
 * last passes the level and the open flag to the opener on the child "Button". The helpers above
 * it turn a missing part into an exception that names the button. The stars are drawn on the open
 * path alone, through ShowStars.
 */
#include "Games/Tessel/Scripts/LevelSelect/GameLevelButton.h"

#include <array>
#include <stdexcept>

#include "Games/Tessel/Scripts/LevelSelect/PlayPopupScript.h"
#include "Platform/Core/FieldVisitor.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Render/Resources.h"
#include "Platform/Render/Sprite.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"

namespace TesselGame {
namespace {

// The field name is passed as text because the reference itself cannot tell which part is unset;
// the message then points to the exact gap in the template.
template <class T>
T& Part(const Platform::ObjectRef<T>& part, const char* field, const Platform::GameObject& button) {
    if (!part) {
        throw std::runtime_error("the level button " + button.name + " has no " + field);
    }
    return *part;
}

// The image on a part's child "Icon".
Platform::Image& IconOf(Platform::GameObject& part) {
    Platform::Transform* icon = part.transform().Find("Icon");
    Platform::Image* image =
        icon != nullptr ? icon->gameObject().GetComponent<Platform::Image>() : nullptr;
    if (image == nullptr) {
        throw std::runtime_error("the level button part " + part.name + " has no image Icon");
    }
    return *image;
}

std::shared_ptr<Platform::Sprite> Picture(const std::string& path) {
    return Platform::Resources::Load<Platform::Sprite>(path);
}

}  // namespace

void GameLevelButton::levelBtnInfo(bool active, int levels, int starNums,
                                   const std::string& animalName, const std::string& bgColorName) {
    const Platform::GameObject& self = gameObject();
    // All six are resolved before the first change, so an unset one among them throws while the
    // button still looks as it did.
    Platform::Image& border = Part(whiteBorderObj, "whiteBorderObj", self);
    Platform::Image& circle = Part(circleBtnObj, "circleBtnObj", self);
    Platform::GameObject& animal = Part(animalIconObj, "animalIconObj", self);
    Platform::GameObject& stars = Part(starObj, "starObj", self);
    Platform::GameObject& lock = Part(lockGameObj, "lockGameObj", self);
    Platform::Text& label = Part(levelTextLabel, "levelTextLabel", self);
    if (active) {
        border.sprite = Picture(OpenBorderSprite);
        // The colour name completes the path: "MirelCircleButton-Teal" loads
        // "Images/Buttons/Circle/MirelCircleButton-Teal".
        circle.sprite = Picture(CircleSpriteFolder + bgColorName);
        // Both branches set the same six parts, so a button can be switched from one state to the
        // other without leftovers. animalName goes unused here, as the head is hidden.
        animal.SetActive(false);
        stars.SetActive(true);
        lock.SetActive(false);
        label.text = std::to_string(levels);
        ShowStars(starNums);
    } else {
        border.sprite = Picture(LockedBorderSprite);
        circle.sprite = Picture(LockedCircleSprite);
        IconOf(animal).sprite = Picture(HeadSpriteFolder + animalName);
        animal.SetActive(true);
        stars.SetActive(false);
        lock.SetActive(true);
        label.text.clear();
    }
    Platform::Transform* opener = transform().Find("Button");
    auto* popupScript =
        opener != nullptr ? opener->gameObject().GetComponent<PlayPopupScript>() : nullptr;
    if (popupScript == nullptr) {
        throw std::runtime_error("the level button " + self.name +
                                 " has no PlayPopupScript on its child Button");
    }
    // PlayPopupScript reads both when it opens, so they have to agree with the look chosen above.
    popupScript->gameLevels = levels;
    popupScript->active = active;
}

void GameLevelButton::ShowStars(int starNums) {
    // This comes before the star parts are resolved, so a count out of range does not throw for an
    // unset star.
    if (starNums < 0 || starNums > 3) {
        return;
    }
    const std::array<Platform::GameObject*, 3> starParts{&Part(star1Obj, "star1Obj", gameObject()),
                                                         &Part(star2Obj, "star2Obj", gameObject()),
                                                         &Part(star3Obj, "star3Obj", gameObject())};
    const auto won = Picture(WonStarSprite);
    const auto grey = Picture(GreyStarSprite);
    for (int i = 0; i < 3; ++i) {
        // With starNums 2, indexes 0 and 1 get the yellow star and index 2 the grey one.
        IconOf(*starParts[static_cast<std::size_t>(i)]).sprite = i < starNums ? won : grey;
    }
}

void GameLevelButton::Fields(Platform::FieldVisitor& visitor) {
    visitor.Field("levelTextLabel", levelTextLabel);
    visitor.Field("whiteBorderObj", whiteBorderObj);
    visitor.Field("circleBtnObj", circleBtnObj);
    visitor.Field("animalIconObj", animalIconObj);
    visitor.Field("starObj", starObj);
    visitor.Field("lockGameObj", lockGameObj);
    visitor.Field("star1Obj", star1Obj);
    visitor.Field("star2Obj", star2Obj);
    visitor.Field("star3Obj", star3Obj);
}

}  // namespace TesselGame
