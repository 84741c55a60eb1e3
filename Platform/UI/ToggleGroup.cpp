/*
 * Enforces the group's limit by switching the other toggles off through their own setters, which
 * call back into AnyTogglesOn.
 */
#include "Platform/UI/ToggleGroup.h"

#include <algorithm>

#include "Platform/Core/FieldVisitor.h"
#include "Platform/UI/Toggle.h"

namespace Platform {

void ToggleGroup::RegisterToggle(Toggle& toggle) {
    ObjectRef<Toggle> ref(&toggle);
    if (std::find(toggles_.begin(), toggles_.end(), ref) == toggles_.end()) {
        toggles_.push_back(ref);
    }
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
    std::erase(toggles_, ObjectRef<Toggle>(&toggle));
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle) {
    // Iterates over a copy, because SetIsOn runs handlers that may register or unregister toggles.
    std::vector<ObjectRef<Toggle>> toggles = toggles_;
    for (const ObjectRef<Toggle>& other : toggles) {
        if (Toggle* live = other.get(); live != nullptr && live != &toggle) {
            // Uses the notifying setter, so the others' events run even when the change began with
            // SetIsOnWithoutNotify.
            live->SetIsOn(false);
        }
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(),
                       [](const ObjectRef<Toggle>& toggle) { return toggle && toggle->isOn(); });
}

void ToggleGroup::Fields(FieldVisitor& visitor) {
    visitor.Field("allowSwitchOff", allowSwitchOff);
}

}  // namespace Platform
