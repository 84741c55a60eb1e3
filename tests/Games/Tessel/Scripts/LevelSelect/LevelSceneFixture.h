#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Games/Tessel/Scripts/Level/GameDataManager.h"
#include "Games/Tessel/Scripts/Level/MapInfo.h"
#include "Games/Tessel/Scripts/LevelSelect/GameLevelButton.h"
#include "Games/Tessel/Scripts/Play/PlaySceneFixture.h"
#include "Games/Tessel/Scripts/Player/PreferenceKeys.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Input.h"
#include "Platform/Core/SceneManager.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Store/Preferences.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/ScrollRect.h"
#include "Platform/UI/Text.h"

namespace TesselGame::Testing {

// The level map "LevelScene" from the packaged layout, headless at a fixed step on the phone
// screen of the play screen's tests, over level records written by the test.
class LevelSceneTest : public PlaySceneTest {
public:
    // Two tiles each of Fox, Owl, Panda and Deer, in that order of first appearance.
    static inline const std::vector<std::string> EightCells = {"Fox Owl . Panda", "Deer Fox Owl .",
                                                               ". Panda Deer ."};

protected:
    // A stored record of the level with the given stars, on a board of animal names ("." for an
    // empty cell).
    static void StoreRecord(int level, int stars,
                            const std::vector<std::string>& rows = {"Fox Fox"}) {
        MapInfo record = Record(level, rows);
        record.starObtained = stars;
        GameDataManager::UpdateMapInfo(record);
    }

    void Open() {
        Platform::SceneManager::LoadScene("LevelScene");
        Step(2);
    }

    static Platform::GameObject& Button(int level) {
        Platform::GameObject* button = Platform::GameObject::Find("btn" + std::to_string(level));
        if (button == nullptr) {
            throw std::logic_error("no button of level " + std::to_string(level));
        }
        return *button;
    }
    static GameLevelButton& LevelButton(int level) {
        return *Button(level).GetComponent<GameLevelButton>();
    }
    static bool IsOpen(int level) {
        const GameLevelButton& button = LevelButton(level);
        return !button.lockGameObj->activeSelf();
    }
    static std::string SpriteOf(const Platform::GameObject& object, const std::string& child = "") {
        const Platform::Transform* at =
            child.empty() ? &object.transform() : object.transform().Find(child);
        const auto* image =
            at != nullptr ? at->gameObject().GetComponent<Platform::Image>() : nullptr;
        return image != nullptr && image->sprite ? image->sprite->resourcePath : "";
    }
    // The star sprites of a button, left to right, by their last name part ("MirelStar-Gray").
    static std::vector<std::string> Stars(int level) {
        GameLevelButton& button = LevelButton(level);
        std::vector<std::string> names;
        for (Platform::GameObject* star :
             {button.star1Obj.get(), button.star2Obj.get(), button.star3Obj.get()}) {
            const std::string path = SpriteOf(*star, "Icon");
            names.push_back(path.substr(path.rfind('/') + 1));
        }
        return names;
    }

    // The popup of that name on the popup layer, unless it is going.
    static Platform::GameObject* Popup(const std::string& name) {
        Platform::GameObject* layer = Platform::GameObject::Find("PopupCanvas");
        for (int i = 0; layer != nullptr && i < layer->transform().childCount(); ++i) {
            Platform::GameObject& child = layer->transform().GetChild(i)->gameObject();
            if (child.name == name && !child.destroyRequested()) {
                return &child;
            }
        }
        return nullptr;
    }

    Platform::ScrollRect& Scroll() {
        return *Platform::GameObject::Find("ScrollView")->GetComponent<Platform::ScrollRect>();
    }
    // Where a UI object's centre is on the screen.
    static Platform::Vector2 ScreenCentre(Platform::GameObject& object) {
        Platform::RectTransform& rect = Platform::RectTransform::Of(object);
        return rect.ScreenFromLocal().Apply(rect.rect().center());
    }
    static bool OnScreen(Platform::GameObject& object) {
        const Platform::Vector2 at = ScreenCentre(object);
        return at.x > 0.0f && at.y > 0.0f && at.x < Platform::Screen::width() &&
               at.y < Platform::Screen::height();
    }
    // A tap on a level's button, scrolled into view first.
    void TapLevel(int level) {
        Scroll().CentreOn(Platform::RectTransform::Of(Button(level)));
        Step();
        const Platform::Vector2 at = ScreenCentre(Button(level));
        Platform::Input::FeedPointerDown(at);
        Platform::Input::FeedPointerUp(at);
        Step();
    }
    static int CurrentLevel() {
        return Platform::Preferences::GetInt(PreferenceKeys::CurrentGameLevel.name, -1);
    }
};

}  // namespace TesselGame::Testing
