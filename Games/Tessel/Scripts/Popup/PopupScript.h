#pragma once

#include "Platform/Core/Behaviour.h"
#include "Platform/Core/ObjectRef.h"
#include "Platform/Core/TemplateRef.h"

namespace Platform {
class GameObject;
}

namespace TesselGame {

class PopupObject;

// On a button that opens a popup: its press, bound to "OpenPopup", makes the popup from its
// template and opens it on the popup layer.
class PopupScript : public Platform::Behaviour {
public:
    // The layer that keeps ray casts off the popup's own root picture.
    static constexpr int PopupLayer = 2;

    Platform::TemplateRef showPopupTemplate;

    PopupScript();

    // Finds the popup layer "PopupCanvas" for later openings.
    void Start() override;
    // Throws when the template cannot be made; a scene without a popup layer logs the error
    // and shows nothing.
    virtual void OpenPopup();

    void Fields(Platform::FieldVisitor& visitor) override;

protected:
    // Shows a popup made and filled by the opener on the popup layer found at Start, off the
    // ray casts' layer; null when it could not be shown (logged).
    PopupObject* ShowPopup(Platform::GameObject& popup);

    Platform::ObjectRef<Platform::GameObject> popupCanvas;
};

}  // namespace TesselGame
