#pragma once

namespace Platform {
class GameObject;
}

namespace TesselGame {

class PopupObject;

// The one way a popup is shown, whoever opens it: activated at scale 0 (its "Open" animation
// grows it), put under the popup layer keeping its local placement, and opened through its
// PopupObject, which dims what lies behind it.
class PopupOpening {
public:
    PopupOpening() = delete;

    // The popup has been made and filled by the caller. Without a popup layer, or when the
    // popup has no PopupObject, the scene's content is at fault: the error is logged, the
    // popup is destroyed unopened, and null is answered.
    static PopupObject* Show(Platform::GameObject& popup, Platform::GameObject* popupLayer);
};

}  // namespace TesselGame
