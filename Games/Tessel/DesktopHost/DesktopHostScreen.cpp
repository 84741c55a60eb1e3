/*
 * Turns the requests the host has collected into panels on the frame loop. Each Update drains the
 * host's list: ads join a queue, while the banner and the player's panel are dealt with at once. A
 * single coroutine plays the ad at the head of the queue and reports to that request's receiver,
 * and Update starts the next only once it has ended. Panels are built from layout templates, and
 * one that lacks a label or close button it needs raises an error.
 */
#include "Games/Tessel/DesktopHost/DesktopHostScreen.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

#include "Games/Common/TesselData.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/HostMessages.h"
#include "Platform/Core/Layout.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/FocusGroup.h"
#include "Platform/UI/KeyboardFocus.h"
#include "Platform/UI/Text.h"
#include "SSTools/Scripts/SSTools.h"

namespace TesselGame {
namespace {

// Never returns null, so callers write to the result unchecked; a template edited without its
// label fails here, naming the template and the missing path.
Platform::Text* Label(Platform::GameObject& root, const char* path) {
    Platform::Transform* found = root.transform().Find(path);
    auto* label = found != nullptr ? found->gameObject().GetComponent<Platform::Text>() : nullptr;
    if (label == nullptr) {
        throw std::runtime_error("the host template " + root.name + " has no label " + path);
    }
    return label;
}

}  // namespace

DesktopHostScreen& DesktopHostScreen::Create(std::shared_ptr<DesktopHost> host) {
    Platform::GameObject* object = Platform::GameObject::Create(ObjectName);
    Platform::GameObject::DontDestroyOnLoad(object);
    auto* screen = object->AddComponent<DesktopHostScreen>();
    screen->host = std::move(host);
    return *screen;
}

// The queue counts as well as the running ad, so the answer stays true between the end of one ad
// and the Update that starts the next. It is false while no screen object exists.
bool DesktopHostScreen::Showing() {
    Platform::GameObject* object = Platform::GameObject::Find(ObjectName);
    const auto* screen = object != nullptr ? object->GetComponent<DesktopHostScreen>() : nullptr;
    return screen != nullptr && (screen->IsRunning(screen->ad_) || !screen->ads_.empty());
}

void DesktopHostScreen::Update() {
    if (host == nullptr) {
        return;
    }
    for (const HostScreenRequest& request : host->TakeScreenRequests()) {
        Handle(request);
    }
    // Several pages that failed since the last frame give a single message.
    if (!host->TakeUnopenedPages().empty()) {
        SSTools::ShowMessage(TesselData::localStringByKey(PageNotOpenedKey), SSTools::bottom,
                             SSTools::twoSecond);
    }
    // However an ad ends (closed, or failed), the next one may play.
    if (!IsRunning(ad_) && !ads_.empty()) {
        // Moved out first, since pop_front destroys the element; PlayAd then takes the request by
        // value, because its coroutine outlives this call.
        HostScreenRequest next = std::move(ads_.front());
        ads_.pop_front();
        ad_ = StartCoroutine(PlayAd(std::move(next)));
    }
}

void DesktopHostScreen::Handle(const HostScreenRequest& request) {
    switch (request.kind) {
        case HostScreenRequest::RewardAd:
        case HostScreenRequest::InterstitialAd:
            ads_.push_back(request);
            break;
        case HostScreenRequest::ShowBanner:
            // A repeated request adds no second strip. With no onClose the banner gets no focus
            // group, so it leaves the keys alone.
            if (banner_.get() == nullptr) {
                banner_ = Overlay(BannerTemplate, nullptr);
            }
            break;
        case HostScreenRequest::RemoveBanner:
            Platform::GameObject::Destroy(banner_.get());
            break;
        case HostScreenRequest::UserInfo:
            ShowUserInfo();
            break;
    }
}

Platform::Routine DesktopHostScreen::PlayAd(HostScreenRequest request) {
    const bool reward = request.kind == HostScreenRequest::RewardAd;
    // Still true from the ad before if that one was closed by its button; left so, this ad would
    // close as soon as its countdown ended.
    closePressed_ = false;
    Platform::ObjectRef<DesktopHostScreen> self(this);
    Platform::ObjectRef<Platform::GameObject> ad(Overlay(AdTemplate, [self] {
        if (DesktopHostScreen* screen = self.get()) {
            screen->closePressed_ = true;
        }
    }));
    Label(*ad, "Card/Kind")->text =
        TesselData::localStringByKey(reward ? "testAdReward" : "testAdInterstitial");
    Platform::Transform* close = ad->transform().Find("Close");
    if (!reward) {
        Platform::HostMessages::Post(request.receiver, "interstitialAdShow", "");
    }
    Platform::Text* countdown = Label(*ad, "Card/Countdown/Number");
    // With adSeconds at 2.5 the label reads 3, 2, 1 over waits of 1, 1 and 0.5 seconds; zero or
    // less skips the loop.
    for (float left = host->settings().adSeconds; left > 0.0f; left -= 1.0f) {
        countdown->text = std::to_string(static_cast<int>(std::ceil(left)));
        co_await Platform::RealSeconds{std::min(left, 1.0f)};
    }
    countdown->text = "0";
    // Posted before the close button is shown, so the receiver hears of the reward ahead of
    // "adsClose".
    if (reward) {
        Platform::HostMessages::Post(request.receiver, "onReward", "");
    }
    if (host->settings().ads != DesktopAds::Auto && close != nullptr) {
        close->gameObject().SetActive(true);
        // The frame shows on the close button at once, so that the first Enter or Space (or
        // the pad's A) closes the ad as Escape (B) does.
        Platform::KeyboardFocus::Use();
        Platform::WaitUntil closed{[this] { return closePressed_; }};
        co_await std::move(closed);
    }
    Platform::HostMessages::Post(request.receiver, "adsClose", "");
    Platform::GameObject::Destroy(ad.get());
}

void DesktopHostScreen::ShowUserInfo() {
    Platform::GameObject::Destroy(userInfo_.get());
    Platform::ObjectRef<Platform::GameObject> panel;
    // The listener reads userInfo_ when it is pressed, not now, so it finds the panel stored at
    // the end of this method.
    panel = Overlay(UserInfoTemplate, [this] { Platform::GameObject::Destroy(userInfo_.get()); });
    Label(*panel, "Card/Id")->text = "id: " + host->Call<std::string>("userOpenid", {});
    userInfo_ = panel;
}

Platform::GameObject* DesktopHostScreen::Overlay(const char* layout,
                                                 std::function<void()> onClose) {
    Platform::GameObject* overlay = Platform::Layout::Instantiate(layout);
    Platform::GameObject::DontDestroyOnLoad(overlay);
    if (onClose) {
        Platform::Transform* close = overlay->transform().Find("Close");
        auto* button =
            close != nullptr ? close->gameObject().GetComponent<Platform::Button>() : nullptr;
        if (button == nullptr) {
            // Removed before the error is raised, or a panel without a way to close it would stay
            // over the game.
            Platform::GameObject::Destroy(overlay);
            throw std::runtime_error(std::string("the host template ") + layout +
                                     " has no Close button");
        }
        button->onClick.AddListener(std::move(onClose));
        // The keys go to the overlay, not to the screen under it: Enter or Space presses the
        // close button once it shows, and so does Escape.
        auto* keys = overlay->AddComponent<Platform::FocusGroup>();
        keys->firstSelected = button;
        keys->cancelButton = button;
    }
    return overlay;
}

}  // namespace TesselGame
