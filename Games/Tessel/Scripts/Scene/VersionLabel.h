#pragma once

#include "Platform/Core/Behaviour.h"

namespace TesselGame {

// A label that shows the game's version through the language file's "version" text, whose
// "{0}" stands for the number.
class VersionLabel : public Platform::Behaviour {
public:
    void Start() override;
};

}  // namespace TesselGame
