/*
 * Turns a watched ad into one more of the tool held in type. The opener names the tool through
 * updateContentTextLabel, ShowRewardAds passes the request to the AdsManager, and the answers come
 * back as the messages registered in the constructor. Two pieces of state link these steps:
 * requestUnderWay_ holds back a second request, and reward remembers, between the reward message
 * and adsClose, that GrantReward is due.
 */
#include "Games/Tessel/Scripts/Popup/GameExchange.h"

#include <stdexcept>

#include "Games/Common/AdsManager.h"
#include "Games/Common/TesselData.h"
#include "Games/Common/TextFormat.h"
#include "Games/Tessel/Scripts/Player/GameData.h"
#include "Games/Tessel/Scripts/Player/PreferenceKeys.h"
#include "Games/Tessel/Scripts/Popup/PopupObject.h"
#include "Games/Tessel/Scripts/Popup/ScreenBehindPopup.h"
#include "Platform/Base/Log.h"
#include "Platform/Core/FieldVisitor.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Store/Preferences.h"
#include "Platform/UI/Text.h"

namespace TesselGame {

// The flag requestUnderWay_ is cleared by adsClose, noRewardAds and the manager's request-ended
// message, so whichever of them comes first makes the button work again.
GameExchange::GameExchange() {
    RegisterMessage("ShowRewardAds", [this](const std::string&) { ShowRewardAds(); });
    RegisterMessage("onReward", [this](const std::string& message) { onReward(message); });
    RegisterMessage("interstitialAdShow",
                    [this](const std::string& message) { interstitialAdShow(message); });
    RegisterMessage("adsClose", [this](const std::string& message) { adsClose(message); });
    // Nothing to show when no ad can be played: the popup stays for another try.
    RegisterMessage("noRewardAds", [this](const std::string&) { requestUnderWay_ = false; });
    RegisterMessage("noInterstitialAds", [](const std::string&) {});
    RegisterMessage(AdsManager::RequestEndedMessage,
                    [this](const std::string&) { requestUnderWay_ = false; });
}

// Before the opener names a tool: the template's notice in the player's language.
void GameExchange::Awake() {
    if (noticeLabel) {
        noticeLabel->text = Notice(GamePropNone);
    }
}

void GameExchange::Start() {
    gameObject().name = ReceiverName;
}

std::string GameExchange::Notice(GamePropStatus type) {
    const char* key = type == GamePropBomb          ? BombNoticeKey
                      : type == GamePropAutoConnect ? AutoConnectNoticeKey
                      : type == GamePropRefreshMap  ? RefreshMapNoticeKey
                                                    : AnyToolNoticeKey;
    // The tools' notices close the bold with an opening tag, so the rest is bold too.
    const std::string watch = "<#a82ba4><b>" + TesselData::localStringByKey("exchangeWatch") +
                              (type == GamePropNone ? "</b>" : "<b>") + "</color>";
    return FormatText(TesselData::localStringByKey(key), watch);
}

// The type is stored even for GamePropNone, since both the ad request and the grant read it later.
// With a missing label the throw comes first and the earlier type stays.
void GameExchange::updateContentTextLabel(GamePropStatus type) {
    if (type != GamePropNone) {
        if (!noticeLabel) {
            throw std::runtime_error("the exchange popup " + gameObject().name +
                                     " has no notice label");
        }
        noticeLabel->text = Notice(type);
    }
    this->type = type;
}

void GameExchange::ShowRewardAds() {
    if (requestUnderWay_) {
        return;
    }
    const std::string adsIndex(GamePropStatusName(type));
    Platform::Log::Info("Brambly Show Reward Ads:" + adsIndex);
    AdsManager* ads = AdsManager::Find();
    if (ads == nullptr) {
        throw std::runtime_error("no AdsManager: the reward ad for " + adsIndex +
                                 " is not requested");
    }
    // Set before the call, so that an answer arriving while the call still runs can clear it; set
    // afterwards, the flag would stay up and the button would stay dead.
    requestUnderWay_ = true;
    try {
        ads->ShowRewardAds(ReceiverName, adsIndex);
    } catch (...) {
        requestUnderWay_ = false;
        throw;
    }
}

void GameExchange::onReward(const std::string&) {
    reward.Mark();
}

void GameExchange::interstitialAdShow(const std::string&) {
    reward.Mark();
}

void GameExchange::adsClose(const std::string&) {
    Platform::Log::Info("adsClose...........");
    // Cleared before the grant, so an error thrown there does not leave the button blocked.
    requestUnderWay_ = false;
    if (reward.Take()) {
        GrantReward();
    }
}

// The time and the tool are stored before the popup is looked up, so a missing PopupObject raises
// an error but does not cost the player the reward. With type GamePropBomb and one bomb stored,
// the count becomes two.
void GameExchange::GrantReward() {
    Platform::Preferences::SetString(std::string(PreferenceKeys::RewardAdsShowPrefix) + "0",
                                     std::to_string(GameData::Timestamp()));
    switch (type) {
        case GamePropAutoConnect:
            GameData::UpdateAutoConnectNum(1);
            break;
        case GamePropRefreshMap:
            GameData::UpdateRefreshMapNum(1);
            break;
        case GamePropBomb:
            GameData::UpdateUseBombNum(1);
            break;
        case GamePropNone:
            break;
    }
    auto* popup = gameObject().GetComponent<PopupObject>();
    if (popup == nullptr) {
        throw std::runtime_error("the exchange popup " + gameObject().name +
                                 " has no PopupObject to close");
    }
    popup->Close();
    // Comes after the new count is stored, so the tool bar is refreshed with the new figure.
    if (ScreenBehindPopup* screen = ScreenBehindPopup::Find()) {
        screen->UpdateGameUI();
    }
}

void GameExchange::Fields(Platform::FieldVisitor& visitor) {
    visitor.Field("noticeLabel", noticeLabel);
}

}  // namespace TesselGame
