/*
 * Checks that the bridge is one shared object tied to one host. The first test races sixteen
 * threads for the instance, and the second changes the current activity after the bridge is in use
 * and checks which host gets the next call.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <thread>
#include <vector>

#include "Games/Tessel/Scripts/Host/BridgeObjc.h"
#include "Games/Tessel/Scripts/Host/ScriptedHost.h"

namespace TesselGame::Testing {
namespace {

TEST(BridgeObjc, IsMadeOnceEvenWhenManyThreadsAskAtOnce) {
    ScopedScriptedHost scripted;
    std::vector<BridgeObjc*> seen(16, nullptr);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < seen.size(); ++i) {
        // Each thread writes only its own slot, so the vector needs no lock; i is copied because
        // the loop goes on changing it.
        threads.emplace_back([&seen, i] { seen[i] = &BridgeObjc::Instance(); });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(std::set<BridgeObjc*>(seen.begin(), seen.end()).size(), 1u);
}

TEST(BridgeObjc, KeepsTheActivityThatWasCurrentWhenItWasMade) {
    ScopedScriptedHost first("en");
    // This call has to come before the switch, so that the bridge already holds the first host
    // when the second becomes current.
    BridgeObjc::Instance().Call("vibrate");
    auto second = std::make_shared<ScriptedHost>();
    HostActivity::SetCurrentActivity(second);
    EXPECT_EQ(BridgeObjc::Instance().Call<std::string>("currentDeviceLanguage"), "en");
    EXPECT_EQ(first.host->calls, (std::vector<std::string>{"vibrate", "currentDeviceLanguage"}));
    EXPECT_TRUE(second->calls.empty());
}

}  // namespace
}  // namespace TesselGame::Testing
