/*
 * Keeps an on/off value in step with its check mark, its group and its listeners. Taps and both
 * setters end in Set, which stores the value, lets the group overrule it, then redraws and
 * notifies only if something changed.
 */
#include "Platform/UI/Toggle.h"

#include "Platform/Core/FieldVisitor.h"
#include "Platform/UI/Graphic.h"
#include "Platform/UI/ToggleGroup.h"

namespace Platform {

void Toggle::Awake() {
    Selectable::Awake();
    if (ToggleGroup* toggleGroup = group.get()) {
        toggleGroup->RegisterToggle(*this);
        if (isOn_) {
            toggleGroup->NotifyToggleOn(*this);
        }
    }
    // The value present at start is shown without going through Set, so onValueChanged does not
    // run for it.
    ShowValue();
}

void Toggle::OnDestroy() {
    if (ToggleGroup* toggleGroup = group.get()) {
        toggleGroup->UnregisterToggle(*this);
    }
}

void Toggle::SetIsOn(bool value) {
    Set(value, true);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    Set(value, false);
}

void Toggle::Set(bool value, bool notify) {
    if (value == isOn_) {
        return;
    }
    bool before = isOn_;
    isOn_ = value;
    if (ToggleGroup* toggleGroup = group.get()) {
        // Turning on turns the others off; turning off the last one on is refused unless the
        // group allows none.
        if (isOn_ || (!toggleGroup->AnyTogglesOn() && !toggleGroup->allowSwitchOff)) {
            // Here a refused switch-off, with isOn_ already false, becomes true again; it then
            // equals `before`, so neither the redraw nor the event below happens.
            isOn_ = true;
            toggleGroup->NotifyToggleOn(*this);
        }
    }
    if (isOn_ == before) {
        return;
    }
    ShowValue();
    if (notify) {
        onValueChanged.Invoke(isOn_);
    }
}

void Toggle::ShowValue() {
    if (Graphic* check = graphic.get()) {
        check->SetAlpha(isOn_ ? 1.0f : 0.0f);
    }
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (interactable) {
        GiveClickFeedback();
        SetIsOn(!isOn_);
    }
}

void Toggle::Fields(FieldVisitor& visitor) {
    Selectable::Fields(visitor);
    visitor.Field("isOn", isOn_);
    visitor.Field("graphic", graphic);
    visitor.Field("group", group);
}

}  // namespace Platform
