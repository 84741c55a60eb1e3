#include "Games/Tessel/Scripts/LevelSelect/LevelSceneObj.h"

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Games/Tessel/Scripts/Audio/SpriteSwitch.h"
#include "Games/Tessel/Scripts/Level/GameDataManager.h"
#include "Games/Tessel/Scripts/LevelSelect/GameLevelButton.h"
#include "Games/Tessel/Scripts/LevelSelect/LevelMapTable.h"
#include "Games/Tessel/Scripts/Player/PreferenceKeys.h"
#include "Games/Tessel/Scripts/Scene/RunningView.h"
#include "Platform/Core/FieldVisitor.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Layout.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/FocusGroup.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/ScrollRect.h"
#include "Platform/UI/Selectable.h"

namespace TesselGame {
namespace {

// Segments count from 1 here. The name serves both as the key of the position table and as part of
// the path in the layout, so the two have to stay alike.
std::string SegmentName(int segment) {
    return "Map" + std::to_string(segment);
}

// The two slot tables and the position table, built afresh for each visit.
struct MapTables {
    // Heads and colours are indexed by slot from 0 and shared by all segments; slot 1 of "Map1"
    // and slot 1 of "Map2" look the same.
    std::vector<std::string> heads;
    std::vector<std::string> colours;
    std::map<std::string, std::vector<Platform::Vector3>> positions;

    MapTables() {
        heads.assign(LevelMapTable::LockedHeads.begin(), LevelMapTable::LockedHeads.end());
        colours.assign(LevelMapTable::CircleColours.begin(), LevelMapTable::CircleColours.end());
        for (int segment = 1; segment <= LevelMapTable::SegmentCount; ++segment) {
            std::vector<Platform::Vector3>& slots = positions[SegmentName(segment)];
            // The loop counts segments from 1 to suit their names, while the array starts at 0.
            for (const LevelMapTable::ButtonPosition& p :
                 LevelMapTable::Positions[static_cast<std::size_t>(segment - 1)]) {
                slots.push_back({static_cast<float>(p.x), static_cast<float>(p.y), 0.0f});
            }
        }
    }
};

void ShowSwitch(Platform::GameObject* button, const IntPreference& preference) {
    if (button == nullptr) {
        throw std::runtime_error(std::string("the level map has no button for ") + preference.name);
    }
    Platform::Transform* toggle = button->transform().Find("toggleBtn");
    auto* sprites = toggle != nullptr ? toggle->gameObject().GetComponent<SpriteSwitch>() : nullptr;
    if (sprites == nullptr) {
        throw std::runtime_error("the audio button " + button->name +
                                 " has no SpriteSwitch on its child toggleBtn");
    }
    sprites->SwapSprite(Read(preference) == 1);
}

}  // namespace

LevelSceneObj::LevelSceneObj() {
    RegisterMessage("PopUpViewRemove", [this](const std::string&) { PopUpViewRemove(); });
}

void LevelSceneObj::Start() {
    // Level 1 is open whatever the records say, so a build that finishes without throwing returns
    // a button.
    Platform::GameObject* highest = BuildLevelMap();
    if (highest != nullptr) {
        ScrollTo(*highest);
    }
    TakeKeyboardFocus(highest);
    PopUpViewRemove();
}

void LevelSceneObj::TakeKeyboardFocus(Platform::GameObject* highestOpen) {
    // A map without "Content" simply gets no keyboard control; the pointer is not affected by this
    // return.
    Platform::Transform* content = viewportGameObj->transform().Find("Content");
    if (content == nullptr) {
        return;
    }
    auto* group = content->gameObject().AddComponent<Platform::FocusGroup>();
    // The buttons come in the order of their levels, which climb the map.
    group->navigation = Platform::FocusGroup::Navigation::Sequence;
    if (highestOpen != nullptr) {
        group->firstSelected = highestOpen->GetComponentInChildren<Platform::Selectable>();
    }
    // Without a back button in the scene the group keeps its cancelButton as it was, and the
    // arrows still get their order.
    if (Platform::GameObject* back = Platform::GameObject::Find(BackButtonName)) {
        group->cancelButton = back->GetComponent<Platform::Button>();
    }
}

Platform::GameObject* LevelSceneObj::BuildLevelMap() {
    const MapTables tables;
    if (!viewportGameObj) {
        throw std::runtime_error("the level map has no viewportGameObj");
    }
    const ViewMetrics view = RunningView();
    Platform::GameObject* highestOpen = nullptr;
    bool nextLevelOpen = true;
    for (int segment = 1; segment <= LevelMapTable::SegmentCount; ++segment) {
        const std::string name = SegmentName(segment);
        const std::string containerPath = "Content/" + name + "/LevelBtns";
        Platform::Transform* container = viewportGameObj->transform().Find(containerPath);
        if (container == nullptr) {
            throw std::runtime_error("the level map has no " + containerPath);
        }
        const std::vector<Platform::Vector3>& slots = tables.positions.at(name);
        for (int slot = 1; slot <= static_cast<int>(slots.size()); ++slot) {
            const int level = (segment - 1) * LevelMapTable::SlotsPerSegment + slot;
            Platform::GameObject* button = Platform::Layout::Instantiate(ButtonTemplate, container);
            button->name = "btn" + std::to_string(level);
            button->transform().localScale = {1.0f, 1.0f, 1.0f};
            button->transform().localPosition = slots[static_cast<std::size_t>(slot - 1)];
            auto* levelButton = button->GetComponent<GameLevelButton>();
            if (levelButton == nullptr) {
                throw std::runtime_error(std::string(ButtonTemplate) + " has no GameLevelButton");
            }
            const std::optional<MapInfo> record = GameDataManager::BaseMapInfoByLevels(level, view);
            const int stars = record ? record->starObtained : 0;
            const std::string& head = tables.heads[static_cast<std::size_t>(slot - 1)];
            const std::string& colour = tables.colours[static_cast<std::size_t>(slot - 1)];
            const bool open = level == 1 || stars > 0 || nextLevelOpen;
            if (level == 1 || stars > 0) {
                levelButton->levelBtnInfo(true, level, stars, head, colour);
                nextLevelOpen = stars > 0;
            } else {
                levelButton->levelBtnInfo(nextLevelOpen, level, 0, head, colour);
                nextLevelOpen = false;
            }
            if (open) {
                highestOpen = button;
            }
        }
    }
    return highestOpen;
}

void LevelSceneObj::ScrollTo(Platform::GameObject& button) {
    // The scroll view is the viewport's parent. If it is missing or has no ScrollRect, the map
    // stays where it is.
    Platform::Transform* scrollView = viewportGameObj->transform().parent();
    auto* scroll = scrollView != nullptr
                       ? scrollView->gameObject().GetComponent<Platform::ScrollRect>()
                       : nullptr;
    if (scroll != nullptr) {
        scroll->CentreOn(Platform::RectTransform::Of(button));
    }
}

void LevelSceneObj::PopUpViewRemove() {
    // Both switches are read from the preferences again on each call, so a change made in a popup
    // shows once that popup sends its message.
    ShowSwitch(actionAudioBtn.get(), PreferenceKeys::ActionMusicOn);
    ShowSwitch(bgAudioBtn.get(), PreferenceKeys::BgmOn);
}

void LevelSceneObj::Fields(Platform::FieldVisitor& visitor) {
    visitor.Field("actionAudioBtn", actionAudioBtn);
    visitor.Field("bgAudioBtn", bgAudioBtn);
    visitor.Field("viewportGameObj", viewportGameObj);
}

}  // namespace TesselGame
