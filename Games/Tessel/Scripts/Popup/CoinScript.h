#pragma once

#include "Platform/Core/Behaviour.h"
#include "Platform/Core/ObjectRef.h"

namespace Platform {
class Text;
}

namespace TesselGame {

// The three tool counts as one line of coloured text.
class CoinScript : public Platform::Behaviour {
public:
    Platform::ObjectRef<Platform::Text> coinNumberLabel;

    CoinScript();

    void Start() override;
    void RefreshUI();

    void Fields(Platform::FieldVisitor& visitor) override;
};

}  // namespace TesselGame
