/*
 * Answers the game's host calls on a desktop, choosing by method name. Install registers the ad
 * option and, at application start, builds a host from the options and the environment and makes
 * it the current activity. BridgeObjc keeps the activity it finds on first use, so its first use
 * has to come after that start step. Call serves methods without a result and CallText those with
 * a text, both through TextMethod for the text ones. Ads, posts and web pages are only logged, but
 * an ad request also gets a message back.
 */
#include "Games/Tessel/Scripts/Host/DesktopHost.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <memory>
#include <stdexcept>

#include "Games/Common/TesselData.h"
#include "Platform/App/Application.h"
#include "Platform/Assets/AtomicFile.h"
#include "Platform/Assets/LocalFile.h"
#include "Platform/Assets/WritableFolder.h"
#include "Platform/Base/Log.h"
#include "Platform/Base/Random.h"
#include "Platform/Core/HostMessages.h"

namespace TesselGame {
namespace {

constexpr std::size_t UniqueIdLength = 32;

std::string Lower(std::string_view text) {
    std::string lower(text);
    // The cast to unsigned char matters: std::tolower is undefined for the negative values a plain
    // char can hold.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// Accepts exactly the form NewUniqueId makes. An upper-case letter or a trailing line break fails
// the test, and UniqueId then treats the file as damaged.
bool IsUniqueId(std::string_view text) {
    return text.size() == UniqueIdLength && std::all_of(text.begin(), text.end(), [](char c) {
               return std::isdigit(static_cast<unsigned char>(c)) || (c >= 'a' && c <= 'f');
           });
}

std::string NewUniqueId() {
    static constexpr char Digits[] = "0123456789abcdef";
    Platform::RandomGenerator random = Platform::Random::Create();
    std::string id;
    for (std::size_t i = 0; i < UniqueIdLength; ++i) {
        // Range leaves out its upper bound, so the draws run from 0 to 15 and never reach the zero
        // that ends Digits.
        id += Digits[random.Range(0, 16)];
    }
    return id;
}

const std::string& TextArgument(const std::string& methodName, const HostArguments& args,
                                std::size_t index) {
    // A missing argument and one of another type both end as null and give the same error. The
    // message counts from 1, so index 0 is reported as argument 1. The returned reference points
    // into args and lives only as long as they do.
    const std::string* text =
        index < args.size() ? std::get_if<std::string>(&args[index]) : nullptr;
    if (text == nullptr) {
        throw std::invalid_argument("host method " + methodName + " expects a text as argument " +
                                    std::to_string(index + 1));
    }
    return *text;
}

std::string EnvironmentValue(const char* name) {
    const char* value = std::getenv(name);
    // An unset variable and an empty one look the same to the callers.
    return value != nullptr ? value : "";
}

// "30#60", or one number alone: whole numbers of seconds.
bool IsAdConfig(const std::string& text) {
    // The split is at the first #, so "30#60#90" leaves "60#90" as the second part and is refused
    // for its #; "30#" is refused for its empty second part.
    const std::size_t split = text.find('#');
    const auto number = [](std::string_view part) {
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

// A code the game has no texts for falls back to English, which the player should not have to
// guess from the screen.
void WarnOfUnknownLanguage(const std::string& requested) {
    if (requested.empty()) {
        return;
    }
    const std::string language = DesktopHost::LanguageFromLocale(requested);
    // A request for English itself stays quiet: "en_US" is reduced to "en" and fails the first
    // test. The warning is for another language that LanguageCode turns into "en".
    if (language != "en" && TesselData::LanguageCode(language) == "en") {
        Platform::Log::Warning("--lang " + requested +
                               ": the game has no texts in that language and shows English "
                               "(it knows en, zh_cn, zh_hk and zh_tw)");
    }
}

}  // namespace

DesktopHost::DesktopHost(DesktopHostSettings settings) : settings_(std::move(settings)) {}

std::string DesktopHost::LanguageFromLocale(std::string_view locale) {
    // The encoding and modifier are cut off first, so "zh_TW.UTF-8" becomes "zh_TW" and then
    // "zh_tw". Only the three listed Chinese regions are kept: "en-US" gives "en", and "zh_SG"
    // gives plain "zh".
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
    // The order is the usual precedence of the locale variables, the overriding LC_ALL first. An
    // empty value counts as unset and the next one is tried.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        std::string value = EnvironmentValue(variable);
        if (!value.empty()) {
            return value;
        }
    }
    return "";
}

void DesktopHost::Install(Platform::Application& app) {
    // Shared by the option handler, which fills it, and the start step, which reads it; both can
    // run after Install has returned, so it cannot be a local value.
    auto settings = std::make_shared<DesktopHostSettings>();
    app.AddFlag("--ad-config", "LIMITS",
                "ad limits the host reports, interstitial#reward seconds (default: none)",
                [settings](const std::string& value) -> std::string {
                    // A returned text is the reason for refusing the value; an empty one accepts
                    // it.
                    if (!IsAdConfig(value)) {
                        return "expected whole numbers of seconds joined by #, such as 30#60";
                    }
                    settings->appConfig = value;
                    return "";
                });
    app.OnStart([&app, settings] {
        DesktopHostSettings chosen = *settings;
        chosen.language = app.options().language;
        WarnOfUnknownLanguage(chosen.language);
        chosen.appToken = EnvironmentValue(AppTokenVariable);
        chosen.userOpenid = EnvironmentValue(UserOpenidVariable);
        SetCurrentActivity(std::make_shared<DesktopHost>(std::move(chosen)));
    });
}

// No value means the name is unknown, whereas an empty text is a valid answer, for example when
// the token variable is unset. Callers have to test for presence, not for emptiness.
std::optional<std::string> DesktopHost::TextMethod(const std::string& methodName) {
    if (methodName == "currentDeviceLanguage") {
        // A language chosen on the command line wins over the system's locale.
        return LanguageFromLocale(settings_.language.empty() ? SystemLocale() : settings_.language);
    }
    if (methodName == "appConfig") {
        return settings_.appConfig;
    }
    if (methodName == "getUniqueId") {
        return UniqueId();
    }
    if (methodName == "appToken") {
        return settings_.appToken;
    }
    if (methodName == "userOpenid") {
        return settings_.userOpenid;
    }
    return std::nullopt;
}

std::string DesktopHost::CallText(const std::string& methodName, const HostArguments& args) {
    if (std::optional<std::string> answer = TextMethod(methodName)) {
        return *answer;
    }
    throw std::invalid_argument("the host has no method " + methodName + " with a text result");
}

void DesktopHost::Call(const std::string& methodName, const HostArguments& args) {
    if (methodName == "showRewardAds") {
        RefuseAd(methodName, args, "noRewardAds");
    } else if (methodName == "showInterstitialAds") {
        RefuseAd(methodName, args, "noInterstitialAds");
    } else if (methodName == "marsHttpPost") {
        // The first argument is required although nothing is sent, so a call without a text there
        // throws here too.
        Platform::Log::Info("marsHttpPost is not available yet: " +
                            TextArgument(methodName, args, 0) + " is not sent");
    } else if (methodName == "showBannerAds" || methodName == "removeBannerAds") {
        Platform::Log::Info(methodName + " is not available yet");
    } else if (methodName == "vibrate") {
        Platform::Log::Info("vibrate");
    } else if (methodName == "loadWebview") {
        LoadWebview(TextArgument(methodName, args, 0));
    } else if (methodName == "showUserInfo") {
        Platform::Log::Info("showUserInfo: the desktop has no user-info screen yet");
    } else if (!TextMethod(methodName)) {
        // A text method called without wanting its result is accepted and the answer dropped, so
        // only names that TextMethod does not know either end here. Calling getUniqueId this way
        // can still create the id file.
        throw std::invalid_argument("the host has no method " + methodName);
    }
}

// The text is the address, a comma and the page's title.
void DesktopHost::LoadWebview(const std::string& urlInfo) {
    // The last comma splits, so an address may contain commas but a title may not: "a,b,Help"
    // gives "a,b" and "Help". Without a comma the whole text is the address and the title is
    // empty.
    const std::size_t comma = urlInfo.rfind(',');
    const std::string address = urlInfo.substr(0, comma);
    const std::string title = comma == std::string::npos ? "" : urlInfo.substr(comma + 1);
    // The colon is kept in the scheme. Without one, find gives npos, adding 1 wraps to 0, and the
    // empty scheme is refused below.
    const std::string scheme = Lower(address.substr(0, address.find(':') + 1));
    if (scheme != "http:" && scheme != "https:") {
        Platform::Log::Warning("loadWebview refused " + address +
                               ": only http and https addresses open");
        return;
    }
    Platform::Log::Info("loadWebview " + title + ": " + address);
}

// The receiver hears at once, on the frame loop, that no ad can be played.
void DesktopHost::RefuseAd(const std::string& methodName, const HostArguments& args,
                           const char* noAdMessage) {
    const std::string& receiver = TextArgument(methodName, args, 0);
    Platform::Log::Info(methodName + " is not available yet");
    Platform::HostMessages::Post(receiver, noAdMessage, "");
}

std::string DesktopHost::UniqueId() {
    // The id is looked for in memory, then in the file, and only then made, so the file is read at
    // most once after a success and later runs get the same id.
    if (!uniqueId_.empty()) {
        return uniqueId_;
    }
    const std::string path = Platform::WritableFolder::Path() + "/" + UniqueIdFile;
    if (std::optional<std::string> stored = Platform::LocalFile::Read(path)) {
        if (IsUniqueId(*stored)) {
            uniqueId_ = *stored;
            return uniqueId_;
        }
        // The damaged file is put aside before Replace writes to the same path, which would
        // otherwise overwrite its content.
        const std::string aside = Platform::LocalFile::KeepAside(path);
        Platform::Log::Error("the device id file is damaged, kept as " + aside +
                             "; a new id is made");
    }
    std::string id = NewUniqueId();
    Platform::AtomicFile::Replace(path, std::string_view(id));
    // Remembered only after the write, so if Replace throws, the next call tries again and no id
    // is handed out that a later run could not find.
    uniqueId_ = std::move(id);
    return uniqueId_;
}

}  // namespace TesselGame
