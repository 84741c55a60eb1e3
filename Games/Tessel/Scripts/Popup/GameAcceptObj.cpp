/*
 * Shows which tool was obtained and, on the "Obtain" message, requests an interstitial and closes
 * the popup. The tool set by setPropStatus is kept, because its name becomes the ad index in
 * Obtain. No tool count changes here.
 */
#include "Games/Tessel/Scripts/Popup/GameAcceptObj.h"

#include <stdexcept>
#include <string>

#include "Games/Common/AdsManager.h"
#include "Games/Tessel/Scripts/Popup/PopupObject.h"
#include "Platform/Base/Log.h"
#include "Platform/Core/GameObject.h"

GameAcceptObj::GameAcceptObj() {
    RegisterMessage("Obtain", [this](const std::string&) { Obtain(); });
}

// The same name is passed to ShowInterstitialAds as the receiver, so the two must stay equal.
void GameAcceptObj::Start() {
    gameObject().name = "GameAcceptObj";
}

void GameAcceptObj::setPropStatus(TesselGame::GamePropStatus type) {
    Platform::Log::Info("propStatusType is:" + std::string(TesselGame::GamePropStatusName(type)));
    propStatusType = type;
    const struct {
        const char* path;
        TesselGame::GamePropStatus shows;
    } items[] = {{"TopBanner/ListItem1", TesselGame::GamePropRefreshMap},
                 {"TopBanner/ListItem2", TesselGame::GamePropAutoConnect},
                 {"TopBanner/ListItem3", TesselGame::GamePropBomb}};
    for (const auto& item : items) {
        Platform::Transform* found = transform().Find(item.path);
        if (found == nullptr) {
            throw std::runtime_error("the tool-obtained popup has no " + std::string(item.path));
        }
        // Each item is switched on or off, so a second call with another tool leaves no old item
        // showing.
        found->gameObject().SetActive(item.shows == type);
    }
}

void GameAcceptObj::Obtain() {
    const std::string adsIndex(TesselGame::GamePropStatusName(propStatusType));
    Platform::Log::Info("Brambly Show Reward Ads:" + adsIndex);
    AdsManager* ads = AdsManager::Find();
    // Throws before the close below, so the popup stays open when no ad could be requested.
    if (ads == nullptr) {
        throw std::runtime_error("no AdsManager: the interstitial for " + adsIndex +
                                 " is not requested");
    }
    ads->ShowInterstitialAds("GameAcceptObj", adsIndex);
    if (auto* popup = gameObject().GetComponent<TesselGame::PopupObject>()) {
        popup->Close();
    }
}
