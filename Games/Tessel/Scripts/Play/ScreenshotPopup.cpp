/*
 * Polls on every frame until the screen its popup needs is ready, then removes its own object and
 * opens the popup once. The settings popup waits only for the popup layer; the others wait for a
 * started level in the Normal state and are opened through GameSceneManager or SSTools.
 */
#include "Games/Tessel/Scripts/Play/ScreenshotPopup.h"

#include "Games/Common/AdsManager.h"
#include "Games/Tessel/Scripts/Host/GameCommon.h"
#include "Games/Tessel/Scripts/Play/GameSceneManager.h"
#include "Games/Tessel/Scripts/Popup/PopupObject.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Layout.h"
#include "SSTools/Scripts/SSTools.h"

namespace TesselGame {

// Builds on NeedsPlayScreen, so a new popup of the play screen has to be named there and in
// Update.
bool ScreenshotPopup::IsKnown(const std::string& popup) {
    return NeedsPlayScreen(popup) || popup == "settings";
}

bool ScreenshotPopup::NeedsPlayScreen(const std::string& popup) {
    return popup == "win" || popup == "lose" || popup == "pause" || popup == "exchange" ||
           popup == "toast";
}

void ScreenshotPopup::Update() {
    if (popup == "settings") {
        OpenSettings();
        return;
    }
    Platform::GameObject* object = Platform::GameObject::Find("GameDataObject");
    auto* game = object != nullptr ? object->GetComponent<GameSceneManager>() : nullptr;
    // Normal comes only after the opening animation and with no popup open, so nothing is opened
    // over either.
    if (game == nullptr || !game->started() || game->gameStatus != GameStatus::Normal) {
        return;
    }
    // Destroyed first so that no later frame opens a second popup. The popup member is still read
    // below, so the object has to last until Update returns. A name that matches no branch goes
    // without opening anything.
    Platform::GameObject::Destroy(&gameObject());
    // Shown as a player would see them, but nothing of it is stored: the player's record and
    // stars stay as they are.
    if (popup == "win") {
        game->ShowWinPopup(4200, 3);
    } else if (popup == "lose") {
        game->ShowLosePopup(1800);
    } else if (popup == "pause") {
        game->GamePause();
    } else if (popup == "exchange") {
        game->ShowExchangeView(GamePropBomb);
    } else if (popup == "toast") {
        SSTools::ShowMessage(AdsManager::PacingToast(), SSTools::bottom, SSTools::threeSecond);
    }
}

// Once the first screen is in: its popup layer is the sign.
void ScreenshotPopup::OpenSettings() {
    if (Platform::GameObject::Find(PopupObject::PopupCanvasName) == nullptr) {
        return;
    }
    Platform::GameObject::Destroy(&gameObject());
    GameCommon::ShowPopupObject(*Platform::Instantiate(Platform::TemplateRef{SettingsTemplate}));
}

}  // namespace TesselGame
