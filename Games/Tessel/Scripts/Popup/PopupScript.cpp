/*
 * Makes a popup from the button's template and hands it to PopupOpening with the layer found at
 * Start.
 */
#include "Games/Tessel/Scripts/Popup/PopupScript.h"

#include "Games/Tessel/Scripts/Popup/PopupObject.h"
#include "Games/Tessel/Scripts/Popup/PopupOpening.h"
#include "Platform/Core/FieldVisitor.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Layout.h"

namespace TesselGame {

PopupScript::PopupScript() {
    RegisterMessage("OpenPopup", [this](const std::string&) { OpenPopup(); });
}

void PopupScript::Start() {
    // Looked up once and kept; an opening before Start has no layer, so PopupOpening logs the
    // error and destroys the popup.
    popupCanvas = Platform::GameObject::Find(PopupObject::PopupCanvasName);
}

void PopupScript::OpenPopup() {
    ShowPopup(*Platform::Instantiate(showPopupTemplate));
}

PopupObject* PopupScript::ShowPopup(Platform::GameObject& popup) {
    popup.layer = PopupLayer;
    return PopupOpening::Show(popup, popupCanvas.get());
}

void PopupScript::Fields(Platform::FieldVisitor& visitor) {
    visitor.Field("showPopupTemplate", showPopupTemplate);
}

}  // namespace TesselGame
