/*
 * Looks up a caption by its key at Start and writes it over the label's text. The lookup happens
 * once, so a label already on screen keeps its language until it is created again.
 */
#include "Games/Common/LocalizedText.h"

#include <stdexcept>

#include "Games/Common/TesselData.h"
#include "Platform/Core/FieldVisitor.h"
#include "Platform/Core/GameObject.h"
#include "Platform/UI/Text.h"

namespace TesselGame {

void LocalizedText::Start() {
    auto* label = gameObject().GetComponent<Platform::Text>();
    if (label == nullptr) {
        throw std::runtime_error("the label " + gameObject().name + " has no text");
    }
    label->text = TesselData::localStringByKey(key);
}

void LocalizedText::Fields(Platform::FieldVisitor& visitor) {
    visitor.Field("key", key);
}

}  // namespace TesselGame
