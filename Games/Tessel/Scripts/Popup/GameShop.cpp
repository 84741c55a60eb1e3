/*
 * Runs the shop popup: Start refreshes the tool counts and shows both ad offers in colour, and
 * each reward button swaps the shop for the exchange popup of its tool. The three button messages
 * differ only in log line and tool type and meet in OfferTool, which closes the shop and calls
 * ShowExchangeView. A missing counts component or offer panel throws, while a missing image inside
 * a panel is skipped.
 */
#include "Games/Tessel/Scripts/Popup/GameShop.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "Games/Common/GameMaterials.h"
#include "Games/Tessel/Scripts/Host/GameCommon.h"
#include "Games/Tessel/Scripts/Popup/CoinScript.h"
#include "Games/Tessel/Scripts/Popup/GameExchange.h"
#include "Games/Tessel/Scripts/Popup/PopupObject.h"
#include "Platform/Base/Log.h"
#include "Platform/Core/FieldVisitor.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Layout.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/Resources.h"
#include "Platform/UI/Image.h"

namespace TesselGame {

GameShop::GameShop() {
    RegisterMessage("ShowRewardVideoAdsForRefreshMap",
                    [this](const std::string&) { ShowRewardVideoAdsForRefreshMap(); });
    RegisterMessage("ShowRewardVideoAdsForAutoConnect",
                    [this](const std::string&) { ShowRewardVideoAdsForAutoConnect(); });
    RegisterMessage("ShowRewardVideoAdsForUseBom",
                    [this](const std::string&) { ShowRewardVideoAdsForUseBom(); });
}

// The object is renamed first, so the errors thrown below name it "GameShop" whatever the layout
// called it.
void GameShop::Start() {
    gameObject().name = "GameShop";
    updateShopUI();
    ChangeStatus(true, viewVideoObj.get());
    ChangeStatus(true, viewInterstitialObj.get());
}

void GameShop::updateShopUI() {
    Platform::GameObject* coins = coinObj.get();
    auto* counts = coins != nullptr ? coins->GetComponent<CoinScript>() : nullptr;
    if (counts == nullptr) {
        throw std::runtime_error("the shop " + gameObject().name + " has no tool counts");
    }
    counts->RefreshUI();
}

// Sets the material of the panel's "Button" and "Icon" images and records the new state in the
// flag that belongs to the panel.
void GameShop::ChangeStatus(bool enable, Platform::GameObject* obj) {
    if (obj == nullptr) {
        throw std::runtime_error("the shop " + gameObject().name + " lacks an offer panel");
    }
    // A null material takes the grey one off again, so enabling needs no memory of what the image
    // had before.
    const std::shared_ptr<Platform::Material> material =
        enable ? nullptr : Platform::Resources::Load<Platform::Material>(GameMaterials::Gray);
    for (const char* part : {"Button", "Icon"}) {
        if (Platform::Transform* child = obj->transform().Find(part)) {
            if (auto* image = child->gameObject().GetComponent<Platform::Image>()) {
                image->material = material;
            }
        }
    }
    // The panel is told apart by its pointer: whatever isn't viewVideoObj counts as the
    // interstitial offer, so a third panel would need a branch of its own.
    if (obj == viewVideoObj.get()) {
        viewVideoObjActive = enable;
    } else {
        viewInterstitialObjActive = enable;
    }
}

void GameShop::ShowRewardVideoAdsForRefreshMap() {
    OfferTool("Ads.........Show Reward RefreshMap", GamePropRefreshMap);
}

void GameShop::ShowRewardVideoAdsForAutoConnect() {
    OfferTool("Ads.........Show Reward AutoConnect", GamePropAutoConnect);
}

void GameShop::ShowRewardVideoAdsForUseBom() {
    OfferTool("Ads.........Show Reward UseBom", GamePropBomb);
}

void GameShop::OfferTool(const char* logLine, GamePropStatus type) {
    Platform::Log::Info(logLine);
    if (auto* popup = gameObject().GetComponent<PopupObject>()) {
        popup->Close();
    }
    // Close only starts the shop's removal, which follows after the PopupObject's destroyTime, so
    // this object is still alive here and the two popups overlap for a moment.
    ShowExchangeView(type);
}

// Being static, it uses nothing of the shop and can be called without one. The tool's text is
// filled in before the popup is shown; a template without a GameExchange is still shown, with the
// text it came with.
void GameShop::ShowExchangeView(GamePropStatus type) {
    Platform::GameObject* popup = Platform::Layout::Instantiate(GameExchange::TemplateName);
    popup->name = GameExchange::ReceiverName;
    if (auto* exchange = popup->GetComponent<GameExchange>()) {
        exchange->updateContentTextLabel(type);
    }
    GameCommon::ShowPopupObject(*popup);
}

void GameShop::Fields(Platform::FieldVisitor& visitor) {
    visitor.Field("viewVideoObj", viewVideoObj);
    visitor.Field("viewInterstitialObj", viewInterstitialObj);
    visitor.Field("checkinObj", checkinObj);
    visitor.Field("coinObj", coinObj);
}

}  // namespace TesselGame
