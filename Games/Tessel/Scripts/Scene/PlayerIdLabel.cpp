#include "Games/Tessel/Scripts/Scene/PlayerIdLabel.h"

#include <stdexcept>
#include <string>

#include "Games/Common/TesselData.h"
#include "Games/Common/TextFormat.h"
#include "Games/Tessel/Scripts/Host/BridgeObjc.h"
#include "Platform/Core/GameObject.h"
#include "Platform/UI/Text.h"

namespace TesselGame {

void PlayerIdLabel::Start() {
    auto* label = gameObject().GetComponent<Platform::Text>();
    if (label == nullptr) {
        throw std::runtime_error("the player's id " + gameObject().name + " has no label");
    }
    const std::string id = BridgeObjc::Instance().Call<std::string>("userOpenid");
    // On a line of its own: an id is one long word, which would otherwise take the caption's
    // last letters with it when it wraps.
    label->text = FormatText(TesselData::localStringByKey(CaptionKey), "\n" + id);
}

}  // namespace TesselGame
