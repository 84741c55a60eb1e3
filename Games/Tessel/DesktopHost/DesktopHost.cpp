/*
 * Plays the phone host's part on a desktop: it answers text queries, shows or skips test ads,
 * makes the game's posts, opens web pages and keeps the install's ids. Install adds the
 * command-line flags, and at start it turns them into settings, a current activity and a screen.
 * Requests to draw something wait in a queue under mutex_ until TakeScreenRequests collects them.
 * Posts are answered through BackgroundPost and share posts_, which their answers keep alive after
 * the host. Close must run before the activity is replaced, as Uninstall does.
 */
#include "Games/Tessel/DesktopHost/DesktopHost.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <stdexcept>

#include "Games/Common/TesselData.h"
#include "Games/Tessel/DesktopHost/DesktopHostScreen.h"
#include "Games/Tessel/Scripts/Host/BridgeObjc.h"
#include "Games/Tessel/Scripts/Host/HttpCallBackInterface.h"
#include "Platform/App/Application.h"
#include "Platform/App/Clipboard.h"
#include "Platform/App/DeviceKind.h"
#include "Platform/App/WebBrowser.h"
#include "Platform/App/WindowShake.h"
#include "Platform/Assets/AtomicFile.h"
#include "Platform/Assets/LocalFile.h"
#include "Platform/Assets/WritableFolder.h"
#include "Platform/Base/CommandLine.h"
#include "Platform/Base/Log.h"
#include "Platform/Base/Md5.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/HostMessages.h"
#include "Platform/Host/BackgroundPost.h"
#include "Platform/Host/HttpPost.h"

namespace TesselGame {
namespace {

// Counted in hexadecimal digits, two to a byte: NewUniqueId draws half as many bytes, and
// IsUniqueId accepts exactly this length.
constexpr std::size_t UniqueIdLength = 32;

std::string Lower(std::string_view text) {
    std::string lower(text);
    // The parameter is unsigned char because std::tolower is undefined for negative values, which
    // a plain char above 127 may have.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// Strict on purpose of telling a damaged file: upper-case digits or a trailing newline make the
// stored id invalid.
bool IsUniqueId(std::string_view text) {
    return text.size() == UniqueIdLength && std::all_of(text.begin(), text.end(), [](char c) {
               return std::isdigit(static_cast<unsigned char>(c)) || (c >= 'a' && c <= 'f');
           });
}

// A kind of device in lower-case letters, a dash and the device id.
bool IsPlayerIdOf(std::string_view text, std::string_view uniqueId) {
    // The first dash splits the text, and what follows must be the whole device id. "phone-" plus
    // the id passes; "-" plus the id fails for lack of a kind, and a kind with a dash of its own
    // fails the comparison.
    const std::size_t dash = text.find('-');
    return dash != std::string_view::npos && dash > 0 && text.substr(dash + 1) == uniqueId &&
           std::all_of(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(dash),
                       [](char c) { return c >= 'a' && c <= 'z'; });
}

// 128 bits from the system's randomness: the tokens come from this id, so it must differ on
// every install, whatever seed the game's own random source was given.
std::string NewUniqueId() {
    static constexpr char Digits[] = "0123456789abcdef";
    unsigned char bytes[UniqueIdLength / 2];
    // The system's own randomness (the kernel's, or the browser's crypto on the web), never the
    // game's seeded generator.
    if (getentropy(bytes, sizeof bytes) != 0) {
        throw std::runtime_error(std::string("no random bytes for the device id: ") +
                                 std::strerror(errno));
    }
    std::string id;
    for (const unsigned char byte : bytes) {
        // High half first: the byte 0xAF becomes "af".
        id += Digits[byte >> 4];
        id += Digits[byte & 0xF];
    }
    return id;
}

std::string EnvironmentValue(const char* name) {
    // std::string cannot be built from a null pointer. An unset variable and an empty one look the
    // same to the callers, which treat both as not given.
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// "30#60", or one number alone: whole numbers of seconds.
bool IsAdConfig(const std::string& text) {
    const std::size_t split = text.find('#');
    const auto number = [](std::string_view part) {
        // all_of is true for an empty range, so emptiness is tested first; otherwise "30#" and
        // "#60" would pass. "30#60#5" fails too, since its second part still holds a "#".
        return !part.empty() && std::all_of(part.begin(), part.end(), [](char c) {
            return std::isdigit(static_cast<unsigned char>(c));
        });
    };
    if (split == std::string::npos) {
        return number(text);
    }
    return number(std::string_view(text).substr(0, split)) &&
           number(std::string_view(text).substr(split + 1));
}

template <class T>
const T& Argument(const std::string& methodName, const HostArguments& args, std::size_t index,
                  const char* kind) {
    // A missing argument and one of another type both give null here and end in the same error,
    // which counts arguments from 1. The returned reference points into args and lives no longer
    // than it does.
    const T* value = index < args.size() ? std::get_if<T>(&args[index]) : nullptr;
    if (value == nullptr) {
        throw std::invalid_argument("host method " + methodName + " expects " + kind +
                                    " as argument " + std::to_string(index + 1));
    }
    return *value;
}

// An empty result means an unknown mode, which the "--ads" flag turns into its usage message.
std::optional<DesktopAds> ParseAds(const std::string& text) {
    if (text == "play") {
        return DesktopAds::Play;
    }
    if (text == "auto") {
        return DesktopAds::Auto;
    }
    if (text == "none") {
        return DesktopAds::None;
    }
    if (text == "skip") {
        return DesktopAds::Skip;
    }
    return std::nullopt;
}

// The callback proxy's own methods may throw (a handler's fault); the post's thread must not.
void Answer(const std::shared_ptr<HttpCallBackInterface>& callback,
            const Platform::HttpPost::Reply& reply) {
    // A std::exception from a handler is logged and stops here, so the answer in Post goes on to
    // lower inFlight; otherwise Close and Busy would count that post as still under way.
    try {
        if (reply.ok()) {
            callback->onSuccess(reply.body);
        } else {
            callback->onFailure(reply.status, reply.body);
        }
    } catch (const std::exception& error) {
        Platform::Log::Error(std::string("the reply handler failed: ") + error.what());
    }
}

// A code the game has no texts for falls back to English, which the player should not have to
// guess from the screen.
void WarnOfUnknownLanguage(const std::string& requested) {
    if (requested.empty()) {
        return;
    }
    const std::string language = DesktopHost::LanguageFromLocale(requested);
    // LanguageCode answers "en" for what it does not know, so "fr" warns and "zh_tw", served by
    // "zh_hk", does not. English itself is excluded, as there the answer is no fallback. A bare
    // "zh" warns as well.
    if (language != "en" && TesselData::LanguageCode(language) == "en") {
        Platform::Log::Warning("--lang " + requested +
                               ": the game has no texts in that language and shows English "
                               "(it knows en, zh_cn, zh_hk and zh_tw)");
    }
}

}  // namespace

DesktopHost::DesktopHost(DesktopHostSettings settings)
    : settings_(std::move(settings)), browser_(settings_.browser) {}

DesktopHost::~DesktopHost() {
    // Harmless after an explicit Close: abandoned is set by then and the second call returns at
    // once.
    Close();
}

void DesktopHost::Close() {
    if (posts_->abandoned) {
        return;
    }
    if (!Platform::BackgroundPost::AnswersOnOtherThreads()) {
        // An answer would need this very thread: posts under way are answered to nobody.
        posts_->abandoned = true;
        return;
    }
    // Reads inFlight, so it must run with posts_->mutex held; wait_for calls it with the lock
    // taken.
    const auto over = [this] { return posts_->inFlight == 0; };
    std::unique_lock lock(posts_->mutex);
    // A post about to be answered (the record of an ad closed as the game ends) is let finish.
    posts_->ended.wait_for(lock, std::chrono::duration<double>(FinishingSeconds), over);
    // Released before answering is taken: a handler running under answering may start another
    // post, and Post needs this mutex. Holding it here could leave the two threads waiting for
    // each other.
    lock.unlock();
    {
        // Waits for a handler that is running to finish. Once abandoned is set under this lock,
        // later answers find it set and call no handler.
        std::lock_guard answering(posts_->answering);
        posts_->abandoned = true;
    }
    lock.lock();
    // The flag was also handed to the posts in their limits, so those still under way get a moment
    // to end. The wait is bounded, and Close returns even if some remain.
    posts_->ended.wait_for(lock, std::chrono::duration<double>(AbandoningSeconds), over);
}

// Example: "zh_TW.UTF-8" is cut at the dot to "zh_TW", split at 2, and gives "zh_tw"; "de_DE@euro"
// gives "de". A Chinese locale with any region but the three known ones gives plain "zh".
std::string DesktopHost::LanguageFromLocale(std::string_view locale) {
    const std::size_t end = locale.find_first_of(".@");
    const std::string_view name = locale.substr(0, end);
    const std::size_t split = name.find_first_of("_-");
    const std::string language = Lower(name.substr(0, split));
    if (language == "zh" && split != std::string_view::npos) {
        const std::string region = Lower(name.substr(split + 1));
        if (region == "cn" || region == "tw" || region == "hk") {
            return language + "_" + region;
        }
    }
    return language;
}

std::string DesktopHost::SystemLocale() {
    // In the POSIX order of precedence: LC_ALL overrides LC_MESSAGES, which overrides LANG. An
    // empty variable is passed over like an unset one.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        std::string value = EnvironmentValue(variable);
        if (!value.empty()) {
            return value;
        }
    }
    return "";
}

// Stands in for the server's policy. The "adstatus" reply has showads 1, which leads
// HandleRewardReply to play the ad; a name without a reply here becomes a 404 in Post.
std::optional<std::string> DesktopHost::LocalReply(const std::string& requestName) {
    if (requestName == "adstatus") {
        return R"({"response": {"showads": 1, "msg": ""}})";
    }
    if (requestName == "userbehavior") {
        return R"({"response": {"showads": 0, "msg": "本机玩家"}})";
    }
    return std::nullopt;
}

void DesktopHost::Install(Platform::Application& app, std::function<bool()> adPending) {
    // Shared with the flag handlers and the start handler, which run after Install has returned;
    // locals held by reference would be gone.
    auto settings = std::make_shared<DesktopHostSettings>();
    // Tells an explicit "--ads play" from the default, which the settings alone cannot show; the
    // start handler needs the difference.
    auto adsChosen = std::make_shared<bool>(false);
    app.AddFlag("--ad-config", "LIMITS",
                "ad limits the host reports, interstitial#reward seconds (default: none)",
                [settings](const std::string& value) -> std::string {
                    // A flag handler returns the problem as text, or an empty text when the value
                    // is taken. The check comes before the assignment, so a refused value changes
                    // nothing.
                    if (!IsAdConfig(value)) {
                        return "expected whole numbers of seconds joined by #, such as 30#60";
                    }
                    settings->appConfig = value;
                    return "";
                });
    app.AddFlag("--ads", "MODE",
                "test ads: play (close them yourself), auto (they close by themselves), none "
                "(no ad to play) or skip (closed before the reward); default play",
                [settings, adsChosen](const std::string& value) -> std::string {
                    const std::optional<DesktopAds> mode = ParseAds(value);
                    if (!mode) {
                        return "expected play, auto, none or skip";
                    }
                    settings->ads = *mode;
                    *adsChosen = true;
                    return "";
                });
    app.AddFlag("--ad-seconds", "S", "the test ads' countdown in whole seconds (default 5)",
                [settings](const std::string& value) -> std::string {
                    const auto seconds = Platform::CommandLine::ParseInt(value, 0, 3600);
                    if (!seconds) {
                        return "expected whole seconds from 0 to 3600";
                    }
                    settings->adSeconds = static_cast<float>(*seconds);
                    return "";
                });
    app.AddFlag(
        "--server", "URL",
        "the server the game posts to, URL/adstatus and so on (default: a local policy "
        "that allows every ad)",
        [settings](const std::string& value) -> std::string {
            std::string url = value;
            // Post puts its own "/" before the request name, so "URL//" is cut to "URL" and the
            // post goes to "URL/adstatus".
            while (!url.empty() && url.back() == '/') {
                url.pop_back();
            }
            if (std::optional<std::string> problem = Platform::HttpPost::CheckAddress(url)) {
                return *problem;
            }
            settings->server = url;
            return "";
        });
    app.AddScriptCommand("settle", [adPending] {
        // Asked repeatedly by the script, so the host is looked up at each call: it does not exist
        // yet when Install runs. Settled means no ad is pending, no post is in flight, no screen
        // request waits and the host's screen shows nothing. An empty adPending counts as no
        // pending ad, and so does a missing host as an idle one.
        return std::function<bool()>([adPending] {
            auto host = std::dynamic_pointer_cast<DesktopHost>(currentActivity());
            return (!adPending || !adPending()) &&
                   (host == nullptr || (!host->Busy() && !DesktopHostScreen::Showing()));
        });
    });
    app.OnStart([&app, settings, adsChosen] {
        DesktopHostSettings chosen = *settings;
        // A run without a window, or one that takes a screenshot, has no player to close an ad, so
        // ads close by themselves unless "--ads" was given.
        const bool windowless = app.options().headless || !app.options().screenshot.empty();
        if (windowless && !*adsChosen) {
            chosen.ads = DesktopAds::Auto;
        }
        if (!windowless) {
            chosen.browser = "xdg-open";
        }
        chosen.language = app.options().language;
        WarnOfUnknownLanguage(chosen.language);
        // Left empty when the variable is unset; TextMethod then derives the value from the
        // install's id.
        chosen.appToken = EnvironmentValue(AppTokenVariable);
        chosen.userOpenid = EnvironmentValue(UserOpenidVariable);
        chosen.deviceKind = Platform::DeviceKind();
        auto host = std::make_shared<DesktopHost>(std::move(chosen));
        SetCurrentActivity(host);
        BridgeObjc::Reset();
        DesktopHostScreen::Create(host);
    });
}

void DesktopHost::Uninstall() {
    // Closed first: a reply handler may still call the host through the bridge.
    if (auto host = std::dynamic_pointer_cast<DesktopHost>(currentActivity())) {
        host->Close();
    }
    SetCurrentActivity(nullptr);
    BridgeObjc::Reset();
}

// Also serves as the list of known text methods: nullopt means an unknown name, while an empty
// text is a valid answer. With no "--lang", the system's locale decides the language.
std::optional<std::string> DesktopHost::TextMethod(const std::string& methodName) {
    if (methodName == "currentDeviceLanguage") {
        return LanguageFromLocale(settings_.language.empty() ? SystemLocale() : settings_.language);
    }
    if (methodName == "appConfig") {
        return settings_.appConfig;
    }
    if (methodName == "getUniqueId") {
        return UniqueId();
    }
    // The install's own tokens: the same on every run, unlike on every other install.
    if (methodName == "appToken") {
        return !settings_.appToken.empty() ? settings_.appToken
                                           : Platform::Md5::HexDigest("apptoken:" + UniqueId());
    }
    if (methodName == "userOpenid") {
        return !settings_.userOpenid.empty() ? settings_.userOpenid : PlayerId();
    }
    return std::nullopt;
}

std::string DesktopHost::CallText(const std::string& methodName, const HostArguments& args) {
    // Tests whether there is an answer, not whether it has text: an empty "appConfig" is returned
    // as such, and AdsManager then leaves its limits alone.
    if (std::optional<std::string> answer = TextMethod(methodName)) {
        return *answer;
    }
    throw std::invalid_argument("the host has no method " + methodName + " with a text result");
}

void DesktopHost::Call(const std::string& methodName, const HostArguments& args) {
    if (methodName == "showRewardAds" || methodName == "showInterstitialAds") {
        Ad(methodName, args);
    } else if (methodName == "marsHttpPost") {
        // Argument checks presence and type before Post starts, so a bad call throws on the
        // caller's side and no post is counted.
        Post(Argument<std::string>(methodName, args, 0, "a request name"),
             Argument<HostFields>(methodName, args, 1, "the fields"),
             Argument<std::shared_ptr<HttpCallBackInterface>>(methodName, args, 2,
                                                              "a callback proxy"));
    } else if (methodName == "showBannerAds") {
        // Called for its check alone: a missing or wrongly typed argument throws, and the value
        // does not go into the request.
        Argument<int>(methodName, args, 0, "a whole number");
        Show({HostScreenRequest::ShowBanner, "", ""});
    } else if (methodName == "removeBannerAds") {
        Show({HostScreenRequest::RemoveBanner, "", ""});
    } else if (methodName == "vibrate") {
        Platform::WindowShake::Start();
    } else if (methodName == "loadWebview") {
        LoadWebview(Argument<std::string>(methodName, args, 0, "a text"));
    } else if (methodName == "showUserInfo") {
        // A text method may be called without wanting its result. The lookup really runs, so
        // "getUniqueId" can create the id files here too; only an unknown name throws.
        Show({HostScreenRequest::UserInfo, "", ""});
    } else if (!TextMethod(methodName)) {
        throw std::invalid_argument("the host has no method " + methodName);
    }
}

void DesktopHost::SetClipboardText(const std::string& text) {
    Platform::Clipboard::SetText(text);
}

void DesktopHost::Ad(const std::string& methodName, const HostArguments& args) {
    const bool reward = methodName == "showRewardAds";
    // Built before the mode is looked at, so wrong arguments throw in every mode, even when no ad
    // would be shown.
    HostScreenRequest request{
        reward ? HostScreenRequest::RewardAd : HostScreenRequest::InterstitialAd,
        Argument<std::string>(methodName, args, 0, "a receiver's name"),
        Argument<std::string>(methodName, args, 1, "an ads index")};
    switch (settings_.ads) {
        case DesktopAds::None:
            Platform::HostMessages::Post(request.receiver,
                                         reward ? "noRewardAds" : "noInterstitialAds", "");
            break;
        // The receiver hears "adsClose" with no reward message before it, the case in which a
        // RewardLatch that was not marked hands out nothing.
        case DesktopAds::Skip:
            Platform::HostMessages::Post(request.receiver, "adsClose", "");
            break;
        // Both modes queue the same request; whether the ad closes by itself is not decided here.
        case DesktopAds::Play:
        case DesktopAds::Auto:
            Show(std::move(request));
            break;
    }
}

void DesktopHost::Show(HostScreenRequest request) {
    // Needed because requests can come from a reply thread: HandleRewardReply calls showRewardAds
    // there.
    std::lock_guard lock(mutex_);
    screen_.push_back(std::move(request));
}

std::vector<HostScreenRequest> DesktopHost::TakeScreenRequests() {
    std::lock_guard lock(mutex_);
    std::vector<HostScreenRequest> taken;
    // Swapping under the lock empties the queue in one step, so a request is neither lost nor
    // handed out twice.
    taken.swap(screen_);
    return taken;
}

bool DesktopHost::Busy() {
    {
        // Posts are checked before the queue. A handler queues its ad before its post stops
        // counting, so an ad asked for by a reply is seen in one check or the other; in the
        // reverse order it could slip between them.
        std::lock_guard lock(posts_->mutex);
        if (posts_->inFlight > 0) {
            return true;
        }
    }
    std::lock_guard lock(mutex_);
    return !screen_.empty();
}

// Each post is made off the frame loop, as a phone's network calls are, and its answer reaches
// the proxy there; the fields (tokens among them) are never logged.
void DesktopHost::Post(const std::string& requestName, const HostFields& fields,
                       std::shared_ptr<HttpCallBackInterface> callback) {
    if (callback == nullptr) {
        throw std::invalid_argument("marsHttpPost of " + requestName + " has no callback proxy");
    }
    // An empty url stands for the local policy, in the log line below as well.
    const std::string url = settings_.server.empty() ? "" : settings_.server + "/" + requestName;
    Platform::Log::Info("marsHttpPost " + requestName + " to " +
                        (url.empty() ? std::string("the local policy") : url));
    // The limits point at the flag inside the shared state, so setting it in Close is visible to
    // posts under way. The answer's copy of posts_ keeps that state in existence.
    const Platform::HttpPost::Limits limits{settings_.serverTimeoutSeconds, settings_.maxReplyBytes,
                                            &posts_->abandoned};
    {
        std::lock_guard lock(posts_->mutex);
        if (posts_->abandoned) {
            Platform::Log::Info("marsHttpPost " + requestName + " dropped: the host is closed");
            return;
        }
        // Raised before Start, so the post is already counted if its answer comes at once. The
        // answer lowers it again exactly once.
        ++posts_->inFlight;
    }
    const std::optional<std::string> local = LocalReply(requestName);
    // The answer holds the posts' state, never the host, so it may come after the host is gone.
    Platform::BackgroundPost::Start(
        url, fields, limits,
        local ? Platform::HttpPost::Reply{200, *local}
              : Platform::HttpPost::Reply{404, "no request " + requestName},
        [posts = posts_, callback](const Platform::HttpPost::Reply& reply) {
            {
                // Held over both the check and the handler: Close takes the same lock to set
                // abandoned, so it cannot slip in between them. Handlers of this host therefore
                // also run one at a time.
                std::lock_guard answering(posts->answering);
                if (!posts->abandoned) {
                    Answer(callback, reply);
                }
            }
            // Taken after answering is released. The count falls even when the answer was dropped,
            // as Close waits for it to reach zero and is woken by the notice below.
            std::lock_guard lock(posts->mutex);
            --posts->inFlight;
            posts->ended.notify_all();
        });
}

// The text is the address, a comma and the page's title.
void DesktopHost::LoadWebview(const std::string& urlInfo) {
    // The last comma splits, so the address may hold commas but the title may not:
    // "PAGE?a=1,2,Help" gives "PAGE?a=1,2" and "Help". Without a comma the whole text is the
    // address and the title is empty.
    const std::size_t comma = urlInfo.rfind(',');
    const std::string address = urlInfo.substr(0, comma);
    const std::string title = comma == std::string::npos ? "" : urlInfo.substr(comma + 1);
    if (!Platform::WebBrowser::IsWebAddress(address)) {
        Platform::Log::Warning("loadWebview refused " + address +
                               ": only http and https addresses open");
        return;
    }
    Platform::Log::Info("loadWebview " + title + ": " + address);
    // Guards browser_ and unopened_, which TakeUnopenedPages also uses. An address that could not
    // be opened is kept there for it to collect.
    std::lock_guard lock(mutex_);
    if (settings_.browser.empty()) {
        Platform::Log::Info("no desktop to open " + address + " in");
        unopened_.push_back(address);
    } else if (!browser_.Open(address)) {
        unopened_.push_back(address);
    }
}

std::vector<std::string> DesktopHost::TakeUnopenedPages() {
    std::lock_guard lock(mutex_);
    std::vector<std::string> unopened;
    unopened.swap(unopened_);
    // Adds the addresses the browser reports by itself to those LoadWebview kept, so the caller
    // gets both in one list.
    for (std::string& address : browser_.Poll()) {
        unopened.push_back(std::move(address));
    }
    return unopened;
}

std::string DesktopHost::UniqueId() {
    // Held through reading and creating, so two threads asking at once cannot make two different
    // ids.
    std::lock_guard lock(mutex_);
    if (!uniqueId_.empty()) {
        return uniqueId_;
    }
    const std::string path = Platform::WritableFolder::Path() + "/" + UniqueIdFile;
    if (std::optional<std::string> stored = Platform::LocalFile::Read(path)) {
        if (IsUniqueId(*stored)) {
            uniqueId_ = *stored;
            return uniqueId_;
        }
        // A damaged file is put aside first, since the new id is written to the same path and
        // would replace it.
        const std::string aside = Platform::LocalFile::KeepAside(path);
        Platform::Log::Error("the device id file is damaged, kept as " + aside +
                             "; a new id is made");
    }
    std::string id = NewUniqueId();
    // The player's id first: a run that ends between the two writes makes both anew.
    Platform::AtomicFile::Replace(Platform::WritableFolder::Path() + "/" + PlayerIdFile,
                                  settings_.deviceKind + "-" + id);
    Platform::AtomicFile::Replace(path, std::string_view(id));
    // Remembered only after both writes. If one of them throws, nothing is cached and the next
    // call starts again from the file.
    uniqueId_ = std::move(id);
    return uniqueId_;
}

// A player's id names the kind of device the player began on, and stays as first given, as the
// maker's server knows the player by it. Ids given before they named it were all "desktop-"
// ones, and have no file of their own.
std::string DesktopHost::PlayerId() {
    // Called before the lock because UniqueId takes mutex_ itself, and a plain mutex cannot be
    // locked twice by one thread. On a new install this call also writes the player id file that
    // is read below.
    const std::string id = UniqueId();
    std::lock_guard lock(mutex_);
    if (!playerId_.empty()) {
        return playerId_;
    }
    const std::string path = Platform::WritableFolder::Path() + "/" + PlayerIdFile;
    std::optional<std::string> stored = Platform::LocalFile::Read(path);
    // The stored id must end in this install's device id, so one left from another device id is
    // not used but put aside.
    if (stored && IsPlayerIdOf(*stored, id)) {
        playerId_ = std::move(*stored);
        return playerId_;
    }
    if (stored) {
        const std::string aside = Platform::LocalFile::KeepAside(path);
        Platform::Log::Error("the player id file is damaged, kept as " + aside +
                             "; the id is made from the device id");
    }
    // Not written to disk: it depends on the device id alone, so the next run arrives at the same
    // text.
    playerId_ = "desktop-" + id;
    return playerId_;
}

}  // namespace TesselGame
