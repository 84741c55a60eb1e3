#pragma once

#include <vector>

#include "Platform/Core/Component.h"
#include "Platform/Core/ObjectRef.h"

namespace Platform {

class Toggle;

// Toggles of which at most one is on: turning one on turns the others off. Unless
// allowSwitchOff, the one that is on stays on until another is turned on.
class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

    void RegisterToggle(Toggle& toggle);
    void UnregisterToggle(Toggle& toggle);
    // Turns every other toggle of the group off.
    void NotifyToggleOn(Toggle& toggle);
    bool AnyTogglesOn() const;

    void Fields(FieldVisitor& visitor) override;

private:
    std::vector<ObjectRef<Toggle>> toggles_;
};

}  // namespace Platform
