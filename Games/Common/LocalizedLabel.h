#pragma once

#include <string>

#include "Platform/Core/Behaviour.h"

namespace TesselGame {

// Puts the text of a language file's key on its object's label before the label's first frame,
// for the fixed captions of a layout ("lockedMessage").
class LocalizedLabel : public Platform::Behaviour {
public:
    std::string key;

    // Throws when the object has no label or the key cannot be looked up; the layout's text
    // stays then.
    void Start() override;

    void Fields(Platform::FieldVisitor& visitor) override;
};

}  // namespace TesselGame
