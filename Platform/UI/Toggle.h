#pragma once

#include "Platform/Core/ObjectRef.h"
#include "Platform/UI/Selectable.h"
#include "Platform/UI/UIEvent.h"

namespace Platform {

class Graphic;
class ToggleGroup;

// An on/off switch: a tap flips it, when it is interactable. Its `graphic` (the check mark) is
// shown while it is on. In a group, turning it on turns the group's others off.
class Toggle : public Selectable, public PointerClickHandler {
public:
    ObjectRef<Graphic> graphic;
    ObjectRef<ToggleGroup> group;
    // Runs with the new value whenever the value changes, by a tap or by SetIsOn.
    UIEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    // In a group that does not allow switching off, the last toggle that is on stays on.
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);

    void OnPointerClick(PointerEventData& event) override;
    void Awake() override;
    void OnDestroy() override;
    void Fields(FieldVisitor& visitor) override;

private:
    void Set(bool value, bool notify);
    void ShowValue();

    bool isOn_ = true;
};

}  // namespace Platform
