/*
 * Turns a press on a level button into one of two popups, chosen by active. The locked branch
 * returns before LevelGate is asked. The open branch gets the level's record first, then creates
 * the popup, hands it the record's values and only then shows it, because PlayPopupObject reads
 * them in its Start.
 */
#include "Games/Tessel/Scripts/LevelSelect/PlayPopupScript.h"

#include <optional>
#include <string>

#include "Games/Common/TesselData.h"
#include "Games/Common/TextFormat.h"
#include "Games/Tessel/Scripts/Board/TesselExtensions.h"
#include "Games/Tessel/Scripts/LevelSelect/PlayPopupObject.h"
#include "Games/Tessel/Scripts/Scene/LevelGate.h"
#include "Platform/Core/FieldVisitor.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Layout.h"
#include "Platform/UI/Text.h"

namespace TesselGame {

void PlayPopupScript::OpenPopup() {
    if (!active) {
        Platform::GameObject* locked = Platform::Instantiate(lockedPopupTemplate);
        // Names the level that opens this one: the one before it.
        if (Platform::Transform* message = locked->transform().Find(LockedMessagePath)) {
            // A template without this label still opens, with its message as laid out.
            if (auto* label = message->gameObject().GetComponent<Platform::Text>()) {
                // For level 5, "{0}" becomes 4 and "{1}" becomes 5.
                label->text =
                    FormatText(TesselData::localStringByKey(LockedMessageKey),
                               {std::to_string(gameLevels - 1), std::to_string(gameLevels)});
            }
        }
        ShowPopup(*locked);
        return;
    }
    // A level that cannot be played opens no popup: the player is told and stays on the map.
    const std::optional<MapInfo> record = LevelGate::Open(gameLevels);
    // Leaving before Instantiate means that a failed level leaves no unused popup object behind.
    if (!record) {
        return;
    }
    Platform::GameObject* popup = Platform::Instantiate(showPopupTemplate);
    // A template without a PlayPopupObject is shown as it is, unfilled.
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
    // Where neither field is set, the defaults apply: level 1, locked.
    visitor.Field("gameLevels", gameLevels);
    visitor.Field("active", active);
}

}  // namespace TesselGame
