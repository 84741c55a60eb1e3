#pragma once

#include <deque>
#include <memory>

#include "Games/Tessel/DesktopHost/DesktopHost.h"
#include "Platform/Core/Behaviour.h"
#include "Platform/Core/ObjectRef.h"

namespace Platform {
class GameObject;
}

namespace TesselGame {

// The desktop host's part on screen, on the object "DesktopHost" kept across scene changes. It
// shows what the host was asked for: test ads over everything (a full-screen panel saying it is
// a test ad, a countdown, then a close button), the banner strip at the bottom and the player's
// panel. An ad reports to its receiver as a phone's host does, by host messages on the frame
// loop: "onReward" when the countdown of a reward ad ends, "interstitialAdShow" when an
// interstitial appears, "adsClose" when the ad goes. Ads asked for while one plays follow it.
// The keys reach the ad and the panel, never the screen under them (Escape, Enter, Space, the
// pad's A and B close them once their close button shows); the banner catches no taps, so the
// controls under it stay in reach of the keys.
// Like a phone's ads, which speak the device's language, its texts are in the player's language:
// this stand-in ships with the game, so they come from the game's language files.
class DesktopHostScreen : public Platform::Behaviour {
public:
    static constexpr const char* ObjectName = "DesktopHost";
    static constexpr const char* AdTemplate = "Templates/TestAd";
    static constexpr const char* BannerTemplate = "Templates/TestBanner";
    static constexpr const char* UserInfoTemplate = "Templates/HostUserInfo";
    // The toast for a web page the desktop could not open.
    static constexpr const char* PageNotOpenedKey = "pageNotOpened";

    std::shared_ptr<DesktopHost> host;

    static DesktopHostScreen& Create(std::shared_ptr<DesktopHost> host);
    // Whether an ad is on screen or waits to be.
    static bool Showing();

    void Update() override;

private:
    void Handle(const HostScreenRequest& request);
    Platform::Routine PlayAd(HostScreenRequest request);
    void ShowUserInfo();
    // A copy of a host template over every scene; its "Close" button runs onClose.
    Platform::GameObject* Overlay(const char* layout, std::function<void()> onClose);

    std::deque<HostScreenRequest> ads_;
    Platform::RoutineHandle ad_;
    bool closePressed_ = false;
    Platform::ObjectRef<Platform::GameObject> banner_;
    Platform::ObjectRef<Platform::GameObject> userInfo_;
};

}  // namespace TesselGame
