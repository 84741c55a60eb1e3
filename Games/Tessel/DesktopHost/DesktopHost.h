#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Games/Tessel/Scripts/Host/HostActivity.h"
#include "Platform/App/WebBrowser.h"

namespace Platform {
class Application;
}

namespace TesselGame {

// How the desktop answers an ad request.
enum class DesktopAds {
    // A test ad over the game with a countdown; the player closes it.
    Play,
    // The same, closing by itself when the countdown ends (tests, automatic play).
    Auto,
    // No ad can be played: "noRewardAds" / "noInterstitialAds".
    None,
    // Closed at once, before its reward.
    Skip,
};

// What the desktop host answers with instead of the phone's activity and the maker's servers.
struct DesktopHostSettings {
    // A language code ("zh_cn", "en"); empty for the system's locale.
    std::string language = {};
    // The ad limits, "30#60" (interstitial seconds, then reward seconds); empty for none.
    std::string appConfig = {};
    // The tokens; empty for ones made from the install's id.
    std::string appToken = {};
    std::string userOpenid = {};
    // The kind of device a new player's id names ("desktop", "web"; Platform::DeviceKind).
    std::string deviceKind = "desktop";
    DesktopAds ads = DesktopAds::Play;
    float adSeconds = 5.0f;
    // The server's address, each post going to it + "/" + the request's name; empty for the
    // local policy, which answers as the server would.
    std::string server = {};
    // A post fails once this much time has passed since it began, or when its reply is longer
    // than maxReplyBytes: a game's reply is a few hundred bytes.
    double serverTimeoutSeconds = 10.0;
    std::size_t maxReplyBytes = 64 * 1024;
    // The program that opens web pages on the desktop ("xdg-open"); empty where there is no
    // desktop to show them on (a run without a window).
    std::string browser = {};
};

// Something the host shows over the game, which only the frame loop may make.
struct HostScreenRequest {
    enum Kind { RewardAd, InterstitialAd, ShowBanner, RemoveBanner, UserInfo };
    Kind kind = RewardAd;
    std::string receiver;
    std::string adsIndex;
};

// The host activity on the desktop, as real as a phone's: ads are played over the game
// (DesktopHostScreen draws them), posts go over HTTP on threads of their own and reach their
// callback proxy on that thread, the tokens and the device id come from an id kept in the
// writable folder (never logged), web pages open in the desktop's browser (what it prints goes
// to the log, and a page it cannot open is told to the player), a vibration shakes
// the window and the clipboard is the desktop's. Every method may be called from any thread.
class DesktopHost : public HostActivity {
public:
    static constexpr const char* UniqueIdFile = "deviceUniqueId";
    // The player's id, made with the device id; kept as it was first given.
    static constexpr const char* PlayerIdFile = "playerId";
    static constexpr const char* AppTokenVariable = "TESSEL_APP_TOKEN";
    static constexpr const char* UserOpenidVariable = "TESSEL_USER_OPENID";

    // How long closing lets the posts under way finish, and then waits for the ones it
    // abandons to let go of the network: the game ends within a second of being asked.
    static constexpr double FinishingSeconds = 0.5;
    static constexpr double AbandoningSeconds = 0.3;

    explicit DesktopHost(DesktopHostSettings settings);
    // Closes the host.
    ~DesktopHost() override;

    // Ends the host's posts: those answered within FinishingSeconds reach their proxies as
    // ever; then the ones still waiting for the server are abandoned and their replies dropped
    // (a reply handler under way runs to its end first). Returns within about FinishingSeconds
    // + AbandoningSeconds, whatever the server does.
    void Close();

    using HostActivity::Call;
    void Call(const std::string& methodName, const HostArguments& args) override;
    // The desktop's clipboard.
    void SetClipboardText(const std::string& text) override;

    const DesktopHostSettings& settings() const { return settings_; }
    // What the frame loop is to show, oldest first; taken once.
    std::vector<HostScreenRequest> TakeScreenRequests();
    // Whether a post is in flight or a request waits for the frame loop.
    bool Busy();
    // The addresses of the pages that could not be opened since the last call ("loadWebview"
    // has no answer, so the frame loop tells the player). Never waits.
    std::vector<std::string> TakeUnopenedPages();

    // A POSIX locale as a language code: "zh_CN.UTF-8" is "zh_cn", "zh_TW" "zh_tw", "zh_HK"
    // "zh_hk"; any other is its language part in lower case ("en_GB" is "en").
    static std::string LanguageFromLocale(std::string_view locale);
    // The locale that names the language of messages: LC_ALL, else LC_MESSAGES, else LANG,
    // whichever is set first; empty when none is.
    static std::string SystemLocale();
    // What the local policy answers to a request; nullopt for a request it does not know.
    static std::optional<std::string> LocalReply(const std::string& requestName);

    // Adds the host's flags ("--ad-config", "--ads", "--ad-seconds", "--server") and the script
    // command "settle" (waits for posts and ads to be over, and for what the game has yet to
    // ask the host for: adPending, such as the interstitial due after a level) to the app, and
    // makes the desktop host the current activity when the app starts, with its screen on the
    // frame loop. A run without a window, where no one can close an ad, plays them in Auto
    // unless --ads says otherwise.
    static void Install(Platform::Application& app, std::function<bool()> adPending = nullptr);
    // Drops the current activity and the bridge's, ending the host once its posts are over.
    static void Uninstall();

protected:
    std::string CallText(const std::string& methodName, const HostArguments& args) override;

private:
    // The answer of a method with a text result; nullopt for any other method.
    std::optional<std::string> TextMethod(const std::string& methodName);
    std::string UniqueId();
    std::string PlayerId();
    void Post(const std::string& requestName, const HostFields& fields,
              std::shared_ptr<HttpCallBackInterface> callback);
    void Show(HostScreenRequest request);
    void Ad(const std::string& methodName, const HostArguments& args);
    void LoadWebview(const std::string& urlInfo);

    // What the posts' threads share with the host. A post's thread keeps it, so a post that is
    // still connecting when the host closes may outlive the host without touching it.
    struct Posts {
        std::mutex mutex;
        std::condition_variable ended;
        int inFlight = 0;
        // Set once the host closes: the posts under way stop and no reply reaches its proxy.
        std::atomic<bool> abandoned{false};
        // Held while a reply handler runs, so that closing waits for the one under way.
        std::mutex answering;
    };

    const DesktopHostSettings settings_;
    std::mutex mutex_;
    std::string uniqueId_;
    std::string playerId_;
    std::vector<HostScreenRequest> screen_;
    Platform::WebBrowser browser_;
    std::vector<std::string> unopened_;
    const std::shared_ptr<Posts> posts_ = std::make_shared<Posts>();
};

}  // namespace TesselGame
