/*
 * Carries the screens' ad, banner, vibration and web page requests to the host bridge. A reward ad
 * takes the longest path: the pacing check in GameData, an "adstatus" post, a reply handler on a
 * host thread, then either the bridge call that plays the ad or host messages that take the
 * refusal back to the frame loop. Instance is the shared state: the first Start sets it, and that
 * object's OnDestroy clears it. The ad limits must be read from the host before pacing can follow
 * them, which Start does.
 */
#include "Games/Common/AdsManager.h"

#include <vector>

#include "Games/Common/TesselData.h"
#include "Games/Tessel/Scripts/Host/BridgeObjc.h"
#include "Games/Tessel/Scripts/Host/GameCommon.h"
#include "Games/Tessel/Scripts/Host/HttpCallBackInterface.h"
#include "Games/Tessel/Scripts/Host/ServerReply.h"
#include "Games/Tessel/Scripts/Player/GameData.h"
#include "Games/Tessel/Scripts/Player/PreferenceKeys.h"
#include "Platform/Base/Log.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/HostMessages.h"
#include "SSTools/Scripts/SSTools.h"

AdsManager* AdsManager::Instance = nullptr;

namespace {

constexpr const char* ShowMessageMethod = "ExecuteCallbackInMainThreadShowMsg";

// "showads" 1 plays the ad; anything else shows the server's message. Runs on the host's
// thread: the one thing it shows goes to the frame loop as a host message.
void HandleRewardReply(const std::string& receiver, const std::string& adsIndex,
                       const std::string& result) {
    // Set only where the host is asked to play the ad. A refusal, and a reply for which the lambda
    // does not run, both leave it false, so the receiver still gets RequestEndedMessage below.
    bool shown = false;
    TesselGame::ServerReply::Read(
        result, "the reward ad is not shown", [&](const TesselGame::ServerReply& reply) {
            if (reply.WholeNumber("response.showads") == 1) {
                BridgeObjc::Instance().Call("showRewardAds", {receiver, adsIndex});
                shown = true;
                return;
            }
            // Addressed by object name and method name, so this thread holds no pointer to the
            // AdsManager; the constructor registers the handler under the same constant.
            Platform::HostMessages::Post(AdsManager::ObjectName, ShowMessageMethod,
                                         reply.Text("response.msg"));
        });
    if (!shown) {
        Platform::HostMessages::Post(receiver, AdsManager::RequestEndedMessage, "");
    }
}

}  // namespace

AdsManager::AdsManager() {
    RegisterMessage(ShowMessageMethod,
                    [this](const std::string& msg) { ExecuteCallbackInMainThreadShowMsg(msg); });
    RegisterMessage("ShowBannerAds", [this](const std::string&) { ShowBannerAds(); });
    RegisterMessage("RemoveBannerAds", [this](const std::string&) { RemoveBannerAds(); });
    RegisterMessage("Vibrate", [this](const std::string&) { Vibrate(); });
}

std::string AdsManager::PacingToast() {
    return TesselData::localStringByKey(PacingToastKey);
}

AdsManager* AdsManager::Find() {
    Platform::GameObject* object = Platform::GameObject::Find(ObjectName);
    return object != nullptr ? object->GetComponent<AdsManager>() : nullptr;
}

void AdsManager::Start() {
    if (Instance != nullptr && Instance != this) {
        Platform::GameObject::Destroy(&gameObject());
    } else {
        Platform::GameObject::DontDestroyOnLoad(&gameObject());
        Instance = this;
    }
    ReadAppConfig();
}

void AdsManager::OnDestroy() {
    // A later copy that destroys itself also comes through here; without the comparison it would
    // clear the pointer to the one that survives.
    if (Instance == this) {
        Instance = nullptr;
    }
}

void AdsManager::ReadAppConfig() {
    const std::string config = BridgeObjc::Instance().Call<std::string>("appConfig");
    // An empty answer leaves the limits in GameData as they are.
    if (config.empty()) {
        return;
    }
    std::vector<std::string> fields;
    for (std::size_t at = 0;;) {
        const std::size_t hash = config.find('#', at);
        // For "30#60" the first round finds the hash at 2 and takes "30"; the second starts at 3,
        // finds none, and the oversized count makes substr take the rest, "60".
        fields.push_back(config.substr(at, hash - at));
        if (hash == std::string::npos) {
            break;
        }
        at = hash + 1;
    }
    Platform::Log::Info("AppConifg:" + config);
    // The loop stores a field before it can end, so fields[0] exists even without a "#"; the
    // reward limit is optional and keeps its value when absent.
    TesselGame::GameData::UpdateInterstitialadslimit(fields[0]);
    if (fields.size() > 1) {
        TesselGame::GameData::UpdateRewardlimit(fields[1]);
    }
}

void AdsManager::ShowRewardAds(const std::string& receiver, const std::string& adsIndex) {
    if (!TesselGame::GameData::CanShowRewardAds("0")) {
        SSTools::ShowMessage(PacingToast(), SSTools::bottom, SSTools::oneSecond);
        Platform::HostMessages::Post(receiver, RequestEndedMessage, "");
    } else {
        // Both handlers run after this method has returned, so they hold copies of the strings.
        // They do not capture this, so a reply may arrive after the AdsManager is gone.
        auto callback = std::make_shared<HttpCallBackInterface>();
        callback->successCallBack = [receiver, adsIndex](const std::string& result) {
            HandleRewardReply(receiver, adsIndex, result);
        };
        callback->failureCallBack = [receiver](int statusCode, const std::string& errorMessage) {
            // The failure text can be a whole reply body, so only an excerpt goes to the log.
            Platform::Log::Info(
                "request fail:" +
                Platform::Log::Excerpt(errorMessage, HttpCallBackInterface::LoggedReplyBytes) +
                " " + std::to_string(statusCode));
            Platform::HostMessages::Post(receiver, RequestEndedMessage, "");
        };
        // The caller's adsIndex is not among the posted fields; it travels in the success handler
        // and reaches the host with showRewardAds.
        PostToServer("adstatus", {{"adstype", "1"}, {"adsIndex", "csj"}}, std::move(callback));
    }
    Platform::Log::Info("Ads.........Show Reward Ads2");
}

void AdsManager::PostToServer(const std::string& requestName, const TesselGame::HostFields& fields,
                              std::shared_ptr<HttpCallBackInterface> callback) {
    BridgeObjc& bridge = BridgeObjc::Instance();
    TesselGame::HostFields all{{"apptoken", bridge.Call<std::string>("appToken")},
                               {"openid", bridge.Call<std::string>("userOpenid")}};
    all.insert(all.end(), fields.begin(), fields.end());
    bridge.Call("marsHttpPost",
                {requestName, TesselGame::GameCommon::CreateJavaMapFromDictainary(all),
                 std::move(callback)});
}

void AdsManager::ShowInterstitialAds(const std::string& receiver, const std::string& adsIndex) {
    // Goes straight to the host: no pacing check and no server reply stand before an interstitial
    // ad here.
    BridgeObjc::Instance().Call("showInterstitialAds", {receiver, adsIndex});
    Platform::Log::Info("Ads.........Show Interstitial Ads");
}

void AdsManager::ShowBannerAds() {
    BridgeObjc::Instance().Call("showBannerAds", {1});
    Platform::Log::Info("Ads.........Show Banner Ads");
}

void AdsManager::RemoveBannerAds() {
    BridgeObjc::Instance().Call("removeBannerAds");
    Platform::Log::Info("Ads.........Remove Banner Ads");
}

void AdsManager::Vibrate() {
    // The player's preference silences the device only; the log line below is written either way.
    if (TesselGame::Read(TesselGame::PreferenceKeys::ShakeOn) == 1) {
        BridgeObjc::Instance().Call("vibrate");
    }
    Platform::Log::Info("Vibrate.........Devices");
}

void AdsManager::OpenUrl(const std::string& urlInfo) {
    Platform::Log::Info("OpenUrl " + urlInfo);
    BridgeObjc::Instance().Call("loadWebview", {urlInfo});
}

std::string AdsManager::deviceid() {
    return BridgeObjc::Instance().Call<std::string>("getUniqueId");
}

void AdsManager::ExecuteCallbackInMainThreadShowMsg(const std::string& msg) {
    StartCoroutine(ShowMessageNextFrame(msg));
}

// msg is taken by value because the coroutine outlives its caller: a reference would dangle once
// ExecuteCallbackInMainThreadShowMsg returned, before the next frame reads the text.
Platform::Routine AdsManager::ShowMessageNextFrame(std::string msg) {
    co_await Platform::NextFrame{};
    // The text comes from the server: shown as it stands, never as the game's markup.
    SSTools::ShowPlainMessage(msg, SSTools::bottom, SSTools::oneSecond);
}
