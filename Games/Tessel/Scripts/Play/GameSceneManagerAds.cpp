// The play screen's part in the ads: the interstitial after a level and the host's reports.

#include <exception>
#include <memory>

#include "Games/Common/AdsManager.h"
#include "Games/Tessel/Scripts/Host/HttpCallBackInterface.h"
#include "Games/Tessel/Scripts/Host/ServerReply.h"
#include "Games/Tessel/Scripts/Play/GameSceneManager.h"
#include "Games/Tessel/Scripts/Player/GameData.h"
#include "Games/Tessel/Scripts/Player/PreferenceKeys.h"
#include "Platform/Base/Log.h"
#include "Platform/Core/GameObject.h"

namespace TesselGame {
namespace {

// Runs on the host's thread: only logs.
void LogBehaviourReply(const std::string& result) {
    ServerReply::Read(result, "the userbehavior reply is not read", [](const ServerReply& reply) {
        Platform::Log::Info("Request nickName from server:" +
                            Platform::Log::Excerpt(reply.Text("response.msg"),
                                                   HttpCallBackInterface::LoggedReplyBytes));
    });
}

}  // namespace

// Each host report is tied by name to one handler. The three ways an interstitial can end (closed,
// none available, or failing as it is asked for) must each clear interstitialPending.
GameSceneManager::GameSceneManager() {
    RegisterMessage("onReward", [this](const std::string& message) { onReward(message); });
    RegisterMessage("interstitialAdShow",
                    [this](const std::string& message) { interstitialAdShow(message); });
    RegisterMessage("adsClose", [this](const std::string& message) { adsClose(message); });
    RegisterMessage("noRewardAds", [this](const std::string& message) { noRewardAds(message); });
    RegisterMessage("noInterstitialAds",
                    [this](const std::string& message) { noInterstitialAds(message); });
}

void GameSceneManager::onReward(const std::string&) {
    reward.Mark();
}

void GameSceneManager::interstitialAdShow(const std::string&) {
    // The same mark as onReward sets. adsClose looks only at that mark, so it does not know which
    // of the two reports came before it.
    reward.Mark();
}

void GameSceneManager::adsClose(const std::string&) {
    // Cleared before the mark is tested, so an ad that closes without one still ends the wait.
    interstitialPending = false;
    if (!reward.Take()) {
        return;
    }
    // CanShowInterstitailAds measures its interval from this time. A close without a mark returns
    // above, so it neither restarts the interval nor reports to the server.
    Write(PreferenceKeys::InterstitialShow, std::to_string(GameData::Timestamp()));
    auto callback = std::make_shared<HttpCallBackInterface>();
    callback->successCallBack = LogBehaviourReply;
    AdsManager::PostToServer("userbehavior", {{"adstype", "2"}, {"endshow", "1"}},
                             std::move(callback));
}

void GameSceneManager::noRewardAds(const std::string&) {}

void GameSceneManager::noInterstitialAds(const std::string&) {
    interstitialPending = false;
}

Platform::Routine GameSceneManager::DelayShowInterstitialAds() {
    co_await Platform::Seconds{1.0f};
    AdsManager* ads = AdsManager::Find();
    // Too many ads are what players of such games complain of first: the interstitial keeps
    // to its least interval.
    if (ads == nullptr || !GameData::CanShowInterstitailAds()) {
        if (ads == nullptr) {
            TESSEL_LOG_DEBUG("no AdsManager: no interstitial ad after the level");
        }
        // No ad was asked for, so no report will come to clear the flag; it has to be done here.
        interstitialPending = false;
        co_return;
    }
    try {
        // On success the flag stays set when the routine ends; adsClose or noInterstitialAds
        // clears it later.
        ads->ShowInterstitialAds("GameDataObject", "");
    } catch (const std::exception&) {
        // A call that throws counts as no ad shown. The flag is cleared first and the exception
        // then goes on to whoever runs the routine.
        interstitialPending = false;
        throw;
    }
}

}  // namespace TesselGame
