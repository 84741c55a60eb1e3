#include "Games/Tessel/Scripts/LevelSelect/PlayPopupScript.h"

#include <stdexcept>
#include <string>

#include "Games/Tessel/Scripts/Board/TesselExtensions.h"
#include "Games/Tessel/Scripts/Level/GameDataManager.h"
#include "Games/Tessel/Scripts/LevelSelect/PlayPopupObject.h"
#include "Platform/Core/FieldVisitor.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Layout.h"

namespace TesselGame {

void PlayPopupScript::OpenPopup() {
    if (!active) {
        ShowPopup(*Platform::Instantiate(lockedPopupTemplate));
        return;
    }
    GameDataManager::PreloadGameMap(gameLevels);
    const std::optional<MapInfo> record = GameDataManager::BaseMapInfoByLevels(gameLevels);
    if (!record) {
        throw std::runtime_error("level " + std::to_string(gameLevels) + " has no record to show");
    }
    Platform::GameObject* popup = Platform::Instantiate(showPopupTemplate);
    if (auto* playPopup = popup->GetComponent<PlayPopupObject>()) {
        playPopup->SetAchievedStars(
            record->starObtained, record->gameLevels,
            TesselExtensions::AnimationNameInvertedOrder(record->m_blockBaseInfoList));
    }
    ShowPopup(*popup);
}

void PlayPopupScript::Fields(Platform::FieldVisitor& visitor) {
    PopupScript::Fields(visitor);
    visitor.Field("lockedPopupTemplate", lockedPopupTemplate);
    visitor.Field("gameLevels", gameLevels);
    visitor.Field("active", active);
}

}  // namespace TesselGame
