#pragma once

#include <string>

#include "Platform/Core/Behaviour.h"

namespace TesselGame {

// A fixed label of a screen whose text comes from the language file under `key`.
class LocalizedText : public Platform::Behaviour {
public:
    std::string key;

    void Start() override;

    void Fields(Platform::FieldVisitor& visitor) override;
};

}  // namespace TesselGame
