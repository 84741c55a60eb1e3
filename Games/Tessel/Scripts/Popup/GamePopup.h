#pragma once

#include <functional>

#include "Games/Tessel/Scripts/Popup/GamePopupCloseType.h"
#include "Platform/Core/Behaviour.h"

namespace TesselGame {

// A close button's event for whoever opened the popup: "Close" tells the one listener how the
// popup was closed.
class GamePopup : public Platform::Behaviour {
public:
    using PopupCloseAction = std::function<void(GamePopupCloseType)>;

    PopupCloseAction popupCloseAction;
    GamePopupCloseType closeType = GamePopupCloseType::Normal;

    GamePopup();

    // Replaces the listener: there is at most one.
    void AddListener(PopupCloseAction call);
    void Close();

    void Fields(Platform::FieldVisitor& visitor) override;
};

}  // namespace TesselGame
