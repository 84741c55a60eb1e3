#pragma once

#include <concepts>
#include <memory>
#include <string>

#include "Games/Tessel/Scripts/Host/HostActivity.h"

// The game's one way to the host activity. Made on first use, from any thread: it takes the
// activity that is current then (the program installs its own) and keeps it for good. Made
// while none is current, each of its calls throws std::invalid_argument.
class BridgeObjc {
public:
    static BridgeObjc& Instance();

    void Call(const std::string& methodName, const TesselGame::HostArguments& args = {});
    template <class T>
    requires std::same_as<T, std::string> T Call(const std::string& methodName,
                                                 const TesselGame::HostArguments& args = {}) {
        return activity_->Call<std::string>(methodName, args);
    }

    // Forgets the bridge, so the next Instance() takes the activity that is current then. For a
    // fresh start of the app's services (tests); never while another thread uses the bridge.
    static void Reset();

    BridgeObjc(const BridgeObjc&) = delete;
    BridgeObjc& operator=(const BridgeObjc&) = delete;

private:
    explicit BridgeObjc(std::shared_ptr<TesselGame::HostActivity> activity);

    std::shared_ptr<TesselGame::HostActivity> activity_;
};
