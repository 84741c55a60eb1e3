/*
 * Fills a label's text once, at Start, from the language file entry that the layout's key names.
 * Fields exposes that key to the layout, so it must be set before Start runs.
 */
#include "Games/Common/LocalizedLabel.h"

#include <stdexcept>

#include "Games/Common/TesselData.h"
#include "Platform/Core/FieldVisitor.h"
#include "Platform/Core/GameObject.h"
#include "Platform/UI/Text.h"

namespace TesselGame {

void LocalizedLabel::Start() {
    auto* label = gameObject().GetComponent<Platform::Text>();
    if (label == nullptr) {
        throw std::runtime_error("LocalizedLabel on " + gameObject().name + " has no Text");
    }
    label->text = TesselData::localStringByKey(key);
}

void LocalizedLabel::Fields(Platform::FieldVisitor& visitor) {
    visitor.Field("key", key);
}

}  // namespace TesselGame
