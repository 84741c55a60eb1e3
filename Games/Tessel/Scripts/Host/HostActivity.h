#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

// The callback proxy of a server post; the host calls its onSuccess or onFailure.
class HttpCallBackInterface;

namespace TesselGame {

// Text fields of a server post, in the order they were added.
using HostFields = std::vector<std::pair<std::string, std::string>>;
// What a host method takes: whole numbers ("showBannerAds" 1), texts, the fields of a post and
// its callback proxy.
using HostArgument =
    std::variant<int, std::string, HostFields, std::shared_ptr<HttpCallBackInterface>>;
using HostArguments = std::vector<HostArgument>;

// The app's activity around the game, reached by method name ("currentDeviceLanguage",
// "showRewardAds", ...). On a phone it is the Android activity; on the desktop DesktopHost
// stands in for it. A method the host does not have, or arguments of the wrong kind, throw
// std::invalid_argument: the caller's step ends there.
class HostActivity {
public:
    virtual ~HostActivity() = default;

    // A method without a result.
    virtual void Call(const std::string& methodName, const HostArguments& args) = 0;
    // A method with a text result.
    template <class T>
    requires std::same_as<T, std::string> T Call(const std::string& methodName,
                                                 const HostArguments& args) {
        return CallText(methodName, args);
    }

    // Puts text on the system clipboard: on a phone, the activity's "clipboard" service.
    // Throws std::runtime_error where the host has none.
    virtual void SetClipboardText(const std::string& text);

    // The activity the game runs in, as the engine's player class holds it; null until the app
    // sets one. Safe from any thread.
    static std::shared_ptr<HostActivity> currentActivity();
    static void SetCurrentActivity(std::shared_ptr<HostActivity> activity);

protected:
    virtual std::string CallText(const std::string& methodName, const HostArguments& args) = 0;
};

}  // namespace TesselGame
