/*
 * Fills the text component of its own object once, at Start, with the version put into the
 * localized pattern, and throws with the object's name when there is none.
 */
#include "Games/Tessel/Scripts/Scene/VersionLabel.h"

#include <stdexcept>

#include "Games/Common/TesselData.h"
#include "Games/Common/TextFormat.h"
#include "Platform/Core/GameObject.h"
#include "Platform/UI/Text.h"

namespace TesselGame {

void VersionLabel::Start() {
    auto* label = gameObject().GetComponent<Platform::Text>();
    if (label == nullptr) {
        throw std::runtime_error("the version label " + gameObject().name + " has no text");
    }
    label->text = FormatText(TesselData::localStringByKey("version"), TESSEL_VERSION);
}

}  // namespace TesselGame
