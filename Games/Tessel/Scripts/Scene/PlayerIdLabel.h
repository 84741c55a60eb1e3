#pragma once

#include "Platform/Core/Behaviour.h"

namespace TesselGame {

// Shows on its object's label the player's id, as the host knows it, after its caption in the
// player's language.
class PlayerIdLabel : public Platform::Behaviour {
public:
    static constexpr const char* CaptionKey = "userId";

    void Start() override;
};

}  // namespace TesselGame
