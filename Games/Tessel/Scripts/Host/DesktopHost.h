#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Games/Tessel/Scripts/Host/HostActivity.h"

namespace Platform {
class Application;
}

namespace TesselGame {

// What the desktop host answers with instead of the phone's activity and the maker's servers.
// The tokens come from the player's environment, never from the program.
struct DesktopHostSettings {
    // A language code ("zh_cn", "en"); empty for the system's locale.
    std::string language;
    // The ad limits, "30#60" (interstitial seconds, then reward seconds); empty for none.
    std::string appConfig;
    std::string appToken;
    std::string userOpenid;
};

// The host activity on the desktop. It answers the language, the ad configuration, the tokens
// and a device id kept in the writable folder; it logs the calls that need the phone (vibration,
// the user-info screen, web pages). Ads and server posts are not available yet: an ad request
// is answered with the host message that no ad can be played.
class DesktopHost : public HostActivity {
public:
    static constexpr const char* UniqueIdFile = "deviceUniqueId";
    static constexpr const char* AppTokenVariable = "TESSEL_APP_TOKEN";
    static constexpr const char* UserOpenidVariable = "TESSEL_USER_OPENID";

    explicit DesktopHost(DesktopHostSettings settings);

    using HostActivity::Call;
    void Call(const std::string& methodName, const HostArguments& args) override;

    // A POSIX locale as a language code: "zh_CN.UTF-8" is "zh_cn", "zh_TW" "zh_tw", "zh_HK"
    // "zh_hk"; any other is its language part in lower case ("en_GB" is "en").
    static std::string LanguageFromLocale(std::string_view locale);
    // The locale that names the language of messages: LC_ALL, else LC_MESSAGES, else LANG,
    // whichever is set first; empty when none is.
    static std::string SystemLocale();

    // Adds "--ad-config" to the app's flags and makes the desktop host the current activity when
    // the app starts, with the "--lang" language and the tokens of the environment.
    static void Install(Platform::Application& app);

protected:
    std::string CallText(const std::string& methodName, const HostArguments& args) override;

private:
    // The answer of a method with a text result; nullopt for any other method.
    std::optional<std::string> TextMethod(const std::string& methodName);
    std::string UniqueId();
    static void LoadWebview(const std::string& urlInfo);
    static void RefuseAd(const std::string& methodName, const HostArguments& args,
                         const char* noAdMessage);

    DesktopHostSettings settings_;
    std::string uniqueId_;
};

}  // namespace TesselGame
