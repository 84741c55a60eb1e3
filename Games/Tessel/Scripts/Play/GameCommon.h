#pragma once

#include <string>

namespace Platform {
class GameObject;
}

namespace TesselGame {

// Small services every screen uses: one-shot sound effects and the shared way to show a popup.
class GameCommon {
public:
    GameCommon() = delete;

    // Plays "Audio/" + audioName once at full volume; the global sound volume applies. The caller
    // does not change the playback. A missing clip is logged and plays nothing.
    static void PlayAudioClip(const std::string& audioName, const Platform::GameObject* caller);

    // Shows a popup that the caller has made and filled: activates it at scale 0, puts it under
    // "PopupCanvas" keeping its local placement, and opens it through its PopupObject. Without
    // "PopupCanvas" or without a PopupObject the error is logged and the popup is not opened.
    static void ShowPopupObject(Platform::GameObject& popupObj);
};

}  // namespace TesselGame
