#pragma once

#include <memory>
#include <string>

#include "Games/Common/BaseBehaviour.h"
#include "Games/Tessel/Scripts/Host/HostActivity.h"

class HttpCallBackInterface;

// The ads, on the object "AdsManager" that every screen reaches by name. The first one to start
// survives scene changes; a later copy refreshes the ad limits from the host's "appConfig" and
// then destroys itself. Reward ads are paced (GameData::CanShowRewardAds) and cleared with the
// server ("adstatus") before the host plays them; the host reports back by host messages to the
// receiver named in the request.
//
// Server replies arrive on a thread of the host: their handlers touch no screen object and no
// preference, and hand a toast to the frame loop as a host message to this object.
class AdsManager : public BaseBehaviour {
public:
    static constexpr const char* ObjectName = "AdsManager";
    // The language file's key of the toast shown when a reward ad comes too soon after the last.
    static constexpr const char* PacingToastKey = "noRewardAd";
    // Sent to the receiver of a reward request, on the frame loop, when the request ends
    // without the host being asked to play the ad (pacing or the server refused it, the post
    // failed, the reply was unreadable): it may ask again.
    static constexpr const char* RequestEndedMessage = "rewardRequestEnded";

    // The AdsManager that survives scene changes; null before the first one started.
    static AdsManager* Instance;

    AdsManager();

    // The pacing toast in the player's language.
    static std::string PacingToast();

    // The ads manager on the object named "AdsManager", the way every screen reaches it; null
    // when there is none.
    static AdsManager* Find();

    void Start() override;
    void OnDestroy() override;

    void ShowRewardAds(const std::string& receiver, const std::string& adsIndex);
    void ShowInterstitialAds(const std::string& receiver, const std::string& adsIndex);
    void ShowBannerAds();
    void RemoveBannerAds();
    void Vibrate();
    // urlInfo: the page's address, a comma and its title.
    void OpenUrl(const std::string& urlInfo);
    std::string deviceid();
    // Shows msg as a toast at the bottom for a second, one frame from now, as plain text: it
    // comes from the server.
    void ExecuteCallbackInMainThreadShowMsg(const std::string& msg);

    // Posts a request to the server through the host: "apptoken" and "openid" from the host,
    // then the given fields.
    static void PostToServer(const std::string& requestName, const TesselGame::HostFields& fields,
                             std::shared_ptr<HttpCallBackInterface> callback);

private:
    void ReadAppConfig();
    Platform::Routine ShowMessageNextFrame(std::string msg);
};
