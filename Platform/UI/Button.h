#pragma once

#include "Platform/UI/Selectable.h"
#include "Platform/UI/UIEvent.h"

namespace Platform {

// A tap target: a press and release on it runs onClick, when it is interactable. A layout binds
// the click with "onClickTarget" (an object path) and "onClickMethod" (a message name its
// behaviours registered), with "onClickArgument" as the text handed to it.
class Button : public Selectable, public PointerClickHandler {
public:
    UIEvent<> onClick;

    void OnPointerClick(PointerEventData& event) override;
    void Fields(FieldVisitor& visitor) override;
};

}  // namespace Platform
