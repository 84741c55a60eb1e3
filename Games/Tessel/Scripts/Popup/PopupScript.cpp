#include "Games/Tessel/Scripts/Popup/PopupScript.h"

#include <stdexcept>

#include "Games/Tessel/Scripts/Popup/PopupObject.h"
#include "Platform/Core/FieldVisitor.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Layout.h"

namespace TesselGame {

PopupScript::PopupScript() {
    RegisterMessage("OpenPopup", [this](const std::string&) { OpenPopup(); });
}

void PopupScript::Start() {
    popupCanvas = Platform::GameObject::Find(PopupObject::PopupCanvasName);
}

void PopupScript::OpenPopup() {
    Platform::GameObject* layer = popupCanvas.get();
    if (layer == nullptr) {
        throw std::runtime_error("cannot open " + showPopupTemplate.layout + ": no object " +
                                 PopupObject::PopupCanvasName);
    }
    Platform::GameObject* popup = Platform::Instantiate(showPopupTemplate);
    popup->layer = PopupLayer;
    popup->SetActive(true);
    popup->transform().localScale = {0.0f, 0.0f, 0.0f};
    popup->transform().SetParent(&layer->transform(), false);
    auto* popupObject = popup->GetComponent<PopupObject>();
    if (popupObject == nullptr) {
        Platform::GameObject::Destroy(popup);
        throw std::runtime_error("cannot open " + showPopupTemplate.layout +
                                 ": it has no PopupObject");
    }
    popupObject->Open();
}

void PopupScript::Fields(Platform::FieldVisitor& visitor) {
    visitor.Field("showPopupTemplate", showPopupTemplate);
}

}  // namespace TesselGame
