/*
 * Keeps a control's pressed state and tints its graphic to match. Pointer events change the state
 * and redraw the tint at once, while Update repeats both for changes made to interactable by code.
 * One click feedback function is shared by all controls.
 */
#include "Platform/UI/Selectable.h"

#include <utility>

#include "Platform/Core/FieldVisitor.h"
#include "Platform/Core/GameObject.h"
#include "Platform/UI/Graphic.h"

namespace Platform {
namespace {

std::function<void()>& ClickFeedback() {
    static std::function<void()> feedback;
    return feedback;
}

}  // namespace

void Selectable::SetClickFeedback(std::function<void()> feedback) {
    ClickFeedback() = std::move(feedback);
}

void Selectable::GiveClickFeedback() {
    // Calling an empty std::function throws, so an unset feedback is skipped.
    if (ClickFeedback()) {
        ClickFeedback()();
    }
}

void Selectable::Awake() {
    if (!targetGraphic) {
        targetGraphic = gameObject().GetComponent<Graphic>();
    }
    ShowState();
}

void Selectable::OnPointerDown(PointerEventData&) {
    // A press that begins while disabled is not remembered, so enabling the control under the
    // finger does not show it pressed.
    pressed_ = interactable;
    ShowState();
}

void Selectable::OnPointerUp(PointerEventData&) {
    pressed_ = false;
    ShowState();
}

void Selectable::Update() {
    if (!interactable) {
        pressed_ = false;
    }
    ShowState();
}

void Selectable::ShowState() {
    if (Graphic* graphic = targetGraphic.get()) {
        // Disabled takes precedence over pressed.
        graphic->SetStateTint(!interactable ? disabledColor
                              : pressed_    ? pressedColor
                                            : normalColor);
    }
}

void Selectable::Fields(FieldVisitor& visitor) {
    visitor.Field("interactable", interactable);
    visitor.Field("targetGraphic", targetGraphic);
    visitor.Field("normalColor", normalColor);
    visitor.Field("pressedColor", pressedColor);
    visitor.Field("disabledColor", disabledColor);
    visitor.Field("enabled", enabled);
}

}  // namespace Platform
