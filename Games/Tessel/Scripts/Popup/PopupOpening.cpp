/*
 * Checks that a finished popup can be shown, then activates it, places it on the layer and opens
 * it. On failure the popup is destroyed here, so a caller that gets null must not touch it again.
 */
#include "Games/Tessel/Scripts/Popup/PopupOpening.h"

#include <string>

#include "Games/Tessel/Scripts/Popup/PopupObject.h"
#include "Platform/Base/Log.h"
#include "Platform/Core/GameObject.h"

namespace TesselGame {

PopupObject* PopupOpening::Show(Platform::GameObject& popup, Platform::GameObject* popupLayer) {
    std::string problem;
    auto* popupObject = popup.GetComponent<PopupObject>();
    if (popupLayer == nullptr) {
        problem = std::string("no object ") + PopupObject::PopupCanvasName;
    } else if (popupObject == nullptr) {
        problem = "it has no PopupObject";
    }
    if (!problem.empty()) {
        Platform::Log::Error("cannot show popup " + popup.name + ": " + problem);
        Platform::GameObject::Destroy(&popup);
        return nullptr;
    }
    popup.SetActive(true);
    popup.transform().localScale = {0.0f, 0.0f, 0.0f};
    // Must come before Open, which reads the popup's sibling index to put the background directly
    // behind it.
    popup.transform().SetParent(&popupLayer->transform(), false);
    popupObject->Open();
    return popupObject;
}

}  // namespace TesselGame
