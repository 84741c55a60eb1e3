#pragma once

#include "Platform/Core/Behaviour.h"

namespace TesselGame {

// Shows on its object's label the player's id as the long-press copy puts it on the clipboard.
class PlayerIdLabel : public Platform::Behaviour {
public:
    void Start() override;
};

}  // namespace TesselGame
