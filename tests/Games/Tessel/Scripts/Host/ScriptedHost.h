#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Games/Tessel/Scripts/Host/BridgeObjc.h"
#include "Games/Tessel/Scripts/Host/HostActivity.h"

namespace TesselGame::Testing {

// A host activity that answers text methods from a table and notes every call by name.
class ScriptedHost : public HostActivity {
public:
    std::map<std::string, std::string> answers;
    std::vector<std::string> calls;

    using HostActivity::Call;
    void Call(const std::string& methodName, const HostArguments& args) override {
        calls.push_back(methodName);
    }

protected:
    std::string CallText(const std::string& methodName, const HostArguments& args) override {
        calls.push_back(methodName);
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
