/*
 * Binds each popup behaviour's class to the name string by which layouts refer to it. The strings
 * are the contract with the layouts: renaming a class here must leave its string alone, or the
 * layouts that use it must change too.
 */
#include "Games/Tessel/Scripts/Popup/PopupComponents.h"

#include "Games/Tessel/Scripts/Popup/CoinScript.h"
#include "Games/Tessel/Scripts/Popup/GameAcceptObj.h"
#include "Games/Tessel/Scripts/Popup/GameExchange.h"
#include "Games/Tessel/Scripts/Popup/GamePopStatus.h"
#include "Games/Tessel/Scripts/Popup/GamePopup.h"
#include "Games/Tessel/Scripts/Popup/GameShop.h"
#include "Games/Tessel/Scripts/Popup/PopupObject.h"
#include "Games/Tessel/Scripts/Popup/PopupScript.h"
#include "Games/Tessel/Scripts/Popup/SuspendPopupObject.h"
#include "Platform/Core/ComponentRegistry.h"

namespace TesselGame {

// A new popup behaviour needs its own line here before a layout can name it. Registration has to
// come before the first layout with a popup is made.
void RegisterPopupComponents() {
    Platform::ComponentRegistry::Register<CoinScript>("CoinScript");
    Platform::ComponentRegistry::Register<GameAcceptObj>("GameAcceptObj");
    Platform::ComponentRegistry::Register<GameExchange>("GameExchange");
    Platform::ComponentRegistry::Register<GamePopStatus>("GamePopStatus");
    Platform::ComponentRegistry::Register<GamePopup>("GamePopup");
    Platform::ComponentRegistry::Register<GameShop>("GameShop");
    Platform::ComponentRegistry::Register<PopupObject>("PopupObject");
    Platform::ComponentRegistry::Register<PopupScript>("PopupScript");
    Platform::ComponentRegistry::Register<SuspendPopupObject>("SuspendPopupObject");
}

}  // namespace TesselGame
