/*
 * Answers a click on an interactable button with feedback and then onClick, and exposes the
 * event's persistent call as three layout fields beside those of Selectable.
 */
#include "Platform/UI/Button.h"

#include "Platform/Core/FieldVisitor.h"

namespace Platform {

void Button::OnPointerClick(PointerEventData&) {
    if (interactable) {
        GiveClickFeedback();
        onClick.Invoke();
    }
}

void Button::Fields(FieldVisitor& visitor) {
    Selectable::Fields(visitor);
    visitor.Field("onClickTarget", onClick.persistentCall.target);
    visitor.Field("onClickMethod", onClick.persistentCall.method);
    visitor.Field("onClickArgument", onClick.persistentCall.argument);
}

}  // namespace Platform
