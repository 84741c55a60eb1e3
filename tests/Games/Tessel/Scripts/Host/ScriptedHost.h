#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Games/Tessel/Scripts/Host/BridgeObjc.h"
#include "Games/Tessel/Scripts/Host/HostActivity.h"
#include "Games/Tessel/Scripts/Host/HttpCallBackInterface.h"
#include "Platform/Core/HostMessages.h"

namespace TesselGame::Testing {

// A host activity that answers text methods from a table and notes every call by name, with its
// arguments. By default it has no ads to play: an ad request is answered, on the frame loop, with
// "noRewardAds" or "noInterstitialAds" to the receiver; `onCall` replaces that for every method
// without a result.
class ScriptedHost : public HostActivity {
public:
    std::map<std::string, std::string> answers{{"appConfig", ""},
                                               {"appToken", "token"},
                                               {"userOpenid", "openid"},
                                               {"getUniqueId", "device"}};
    std::vector<std::string> calls;
    std::vector<HostArguments> arguments;
    std::function<void(const std::string& methodName, const HostArguments& args)> onCall;
    // What was put on the clipboard, oldest first.
    std::vector<std::string> clipboard;

    using HostActivity::Call;
    void Call(const std::string& methodName, const HostArguments& args) override {
        calls.push_back(methodName);
        arguments.push_back(args);
        if (onCall) {
            onCall(methodName, args);
        } else if (methodName == "showRewardAds" || methodName == "showInterstitialAds") {
            Platform::HostMessages::Post(
                Text(args, 0), methodName == "showRewardAds" ? "noRewardAds" : "noInterstitialAds",
                "");
        }
    }

    void SetClipboardText(const std::string& text) override { clipboard.push_back(text); }

    // The calls of one method, in order.
    std::vector<HostArguments> CallsOf(const std::string& methodName) const {
        std::vector<HostArguments> found;
        for (std::size_t i = 0; i < calls.size(); ++i) {
            if (calls[i] == methodName) {
                found.push_back(arguments[i]);
            }
        }
        return found;
    }

    static std::string Text(const HostArguments& args, std::size_t index) {
        return std::get<std::string>(args.at(index));
    }
    static HostFields Fields(const HostArguments& args) { return std::get<HostFields>(args.at(1)); }
    static std::shared_ptr<HttpCallBackInterface> Callback(const HostArguments& args) {
        return std::get<std::shared_ptr<HttpCallBackInterface>>(args.at(2));
    }

protected:
    std::string CallText(const std::string& methodName, const HostArguments& args) override {
        calls.push_back(methodName);
        arguments.push_back(args);
        const auto found = answers.find(methodName);
        if (found == answers.end()) {
            throw std::invalid_argument("no answer for " + methodName);
        }
        return found->second;
    }
};

// Makes a scripted host the bridge's activity while it lives.
class ScopedScriptedHost {
public:
    explicit ScopedScriptedHost(std::string language = "zh_cn")
        : host(std::make_shared<ScriptedHost>()) {
        host->answers["currentDeviceLanguage"] = std::move(language);
        HostActivity::SetCurrentActivity(host);
        BridgeObjc::Reset();
    }
    ~ScopedScriptedHost() {
        HostActivity::SetCurrentActivity(nullptr);
        BridgeObjc::Reset();
    }
    ScopedScriptedHost(const ScopedScriptedHost&) = delete;
    ScopedScriptedHost& operator=(const ScopedScriptedHost&) = delete;

    std::shared_ptr<ScriptedHost> host;
};

}  // namespace TesselGame::Testing
