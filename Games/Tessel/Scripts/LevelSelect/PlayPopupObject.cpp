/*
 * Fills the start popup once, in Start, from three values that SetAchievedStars stored beforehand:
 * the stars, the level number and the list of animal kinds. SetAchievedStars therefore has to come
 * first; called later it changes the fields but nothing on the screen. Start colours the stars,
 * stores the level as the current one, then writes the title and the goals. Title and goal objects
 * are looked up by path and throw when missing, while unset star and label references are skipped.
 */
#include "Games/Tessel/Scripts/LevelSelect/PlayPopupObject.h"

#include <array>
#include <stdexcept>
#include <string>
#include <utility>

#include "Games/Common/TesselData.h"
#include "Games/Common/TextFormat.h"
#include "Games/Tessel/Scripts/Player/PreferenceKeys.h"
#include "Platform/Core/FieldVisitor.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Render/Resources.h"
#include "Platform/Render/Sprite.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"

namespace TesselGame {
namespace {

// A missing child and a child without the component end in the same exception, which names the
// popup and the path, so callers use the reference without a check.
template <class T>
T& Child(Platform::GameObject& popup, const std::string& path) {
    Platform::Transform* child = popup.transform().Find(path);
    T* component = child != nullptr ? child->gameObject().GetComponent<T>() : nullptr;
    if (component == nullptr) {
        throw std::runtime_error("the start popup " + popup.name + " has nothing to show at " +
                                 path);
    }
    return *component;
}

}  // namespace

void PlayPopupObject::SetAchievedStars(int stars, int level, std::vector<KindCountEntry> kinds) {
    starsObtained = stars;
    gameLevels = level;
    animationNameList = std::move(kinds);
}

void PlayPopupObject::Start() {
    ColourStars();
    // Stored before any text is looked up: a label that fails must not leave the play button
    // on another level.
    Write(PreferenceKeys::CurrentGameLevel, gameLevels);
    // Throws when the title is missing, and the goals are then not filled either; the stars and
    // the stored level are already done.
    Child<Platform::Text>(gameObject(), TitlePath).text =
        FormatText(TesselData::localStringByKey("levelInfo"), std::to_string(gameLevels));
    ShowGoals();
    if (playText) {
        playText->text = TesselData::localStringByKey("play");
    }
}

void PlayPopupObject::ColourStars() {
    // A count outside 0 to 3 leaves the images in the colours they already have.
    if (starsObtained < 0 || starsObtained > 3) {
        return;
    }
    const std::array<Platform::Image*, 3> stars{leftStarImage.get(), middleStarImage.get(),
                                                rightStarImage.get()};
    // With 2 stars, images 0 and 1 get enabledColor and image 2 gets disabledColor.
    for (int i = 0; i < 3; ++i) {
        if (Platform::Image* star = stars[static_cast<std::size_t>(i)]) {
            star->color = i < starsObtained ? enabledColor : disabledColor;
        }
    }
}

void PlayPopupObject::ShowGoals() {
    // Goes over the places, not the entries: entries past the fourth are ignored, and a missing
    // place throws even if it would have been hidden.
    for (int goal = 0; goal < GoalCount; ++goal) {
        const std::string path = GoalPaths[goal];
        Platform::Transform* place = transform().Find(path);
        if (place == nullptr) {
            throw std::runtime_error("the start popup " + gameObject().name + " has no goal " +
                                     path);
        }
        // With three entries, goals 0 to 2 are shown and goal 3 is switched off. The size is cast
        // so that both sides of the comparison are signed.
        const bool shown = goal < static_cast<int>(animationNameList.size());
        place->gameObject().SetActive(shown);
        if (!shown) {
            continue;
        }
        const KindCountEntry& entry = animationNameList[static_cast<std::size_t>(goal)];
        // The same path that BlockTile::AnimalPicture builds for the board, so a goal shows the
        // picture the player looks for there.
        Child<Platform::Image>(gameObject(), path + "/Item").sprite =
            Platform::Resources::Load<Platform::Sprite>(AnimalSpriteFolder + entry.name +
                                                        AnimalSpriteName);
        Child<Platform::Text>(gameObject(), path + "/Text - Amount").text = entry.count;
    }
}

void PlayPopupObject::Fields(Platform::FieldVisitor& visitor) {
    // The stars, level and kinds are not visited here; they come in through SetAchievedStars.
    PopupObject::Fields(visitor);
    visitor.Field("enabledColor", enabledColor);
    visitor.Field("disabledColor", disabledColor);
    visitor.Field("leftStarImage", leftStarImage);
    visitor.Field("middleStarImage", middleStarImage);
    visitor.Field("rightStarImage", rightStarImage);
    visitor.Field("playText", playText);
}

}  // namespace TesselGame
