#pragma once

#include "Platform/Core/Behaviour.h"
#include "Platform/Core/ObjectRef.h"

namespace Platform {
class Text;
}

namespace TesselGame {

// The pause popup: shows how many times this level has been paused and counts this pause. Its
// continue button closes it through its PopupObject, which resumes the level.
class SuspendPopupObject : public Platform::Behaviour {
public:
    Platform::ObjectRef<Platform::Text> suspendNumLabel;
    Platform::ObjectRef<Platform::Text> suspendBgNumLabel;
    Platform::ObjectRef<Platform::Text> titleLabel;
    Platform::ObjectRef<Platform::Text> continueLabel;

    void Start() override;

    void Fields(Platform::FieldVisitor& visitor) override;
};

}  // namespace TesselGame
