/*
 * Writes LongPressCopy's prefix and the stored nickname into the Text on its own object when it
 * starts, and throws if the object has no such component.
 */
#include "Games/Tessel/Scripts/Host/PlayerIdLabel.h"

#include <stdexcept>

#include "Games/Tessel/Scripts/Host/LongPressCopy.h"
#include "Games/Tessel/Scripts/Player/GameData.h"
#include "Platform/Core/GameObject.h"
#include "Platform/UI/Text.h"

namespace TesselGame {

void PlayerIdLabel::Start() {
    auto* label = gameObject().GetComponent<Platform::Text>();
    if (label == nullptr) {
        throw std::runtime_error("the player's id " + gameObject().name + " has no label");
    }
    label->text = LongPressCopy::Prefix + GameData::NickName();
}

}  // namespace TesselGame
