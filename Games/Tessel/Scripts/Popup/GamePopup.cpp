/*
 * Passes a close button's press on to the popup's single listener, together with the close type
 * read from the layout; it doesn't close or destroy the popup itself.
 */
#include "Games/Tessel/Scripts/Popup/GamePopup.h"

#include <string>

#include "Platform/Core/FieldVisitor.h"

namespace TesselGame {

GamePopup::GamePopup() {
    RegisterMessage("Close", [this](const std::string&) { Close(); });
}

void GamePopup::AddListener(PopupCloseAction call) {
    popupCloseAction = std::move(call);
}

void GamePopup::Close() {
    // An empty std::function throws when called, so without a listener the press does nothing.
    if (popupCloseAction) {
        popupCloseAction(closeType);
    }
}

void GamePopup::Fields(Platform::FieldVisitor& visitor) {
    visitor.Field("closeType", closeType);
}

}  // namespace TesselGame
