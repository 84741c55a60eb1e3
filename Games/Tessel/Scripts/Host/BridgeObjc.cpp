#include "Games/Tessel/Scripts/Host/BridgeObjc.h"

#include <atomic>
#include <mutex>

#include <stdexcept>

namespace {

std::mutex g_creationLock;
std::unique_ptr<BridgeObjc> g_owned;
// Read without the lock on every call; written only under it.
std::atomic<BridgeObjc*> g_instance{nullptr};

// What the bridge reaches before the program installs a host, or after it took it away: a host
// with no methods, so each call fails as a call of a method the host lacks.
class NoHost final : public TesselGame::HostActivity {
public:
    void Call(const std::string& methodName, const TesselGame::HostArguments&) override {
        throw std::invalid_argument("no host activity for \"" + methodName + "\"");
    }

protected:
    std::string CallText(const std::string& methodName,
                         const TesselGame::HostArguments& args) override {
        Call(methodName, args);
        return "";
    }
};

}  // namespace

BridgeObjc::BridgeObjc(std::shared_ptr<TesselGame::HostActivity> activity)
    : activity_(std::move(activity)) {}

BridgeObjc& BridgeObjc::Instance() {
    if (BridgeObjc* bridge = g_instance.load(std::memory_order_acquire)) {
        return *bridge;
    }
    std::lock_guard<std::mutex> guard(g_creationLock);
    // Another thread may have made it while this one waited for the lock.
    if (BridgeObjc* bridge = g_instance.load(std::memory_order_relaxed)) {
        return *bridge;
    }
    std::shared_ptr<TesselGame::HostActivity> activity =
        TesselGame::HostActivity::currentActivity();
    if (activity == nullptr) {
        activity = std::make_shared<NoHost>();
    }
    g_owned.reset(new BridgeObjc(std::move(activity)));
    g_instance.store(g_owned.get(), std::memory_order_release);
    return *g_owned;
}

void BridgeObjc::Call(const std::string& methodName, const TesselGame::HostArguments& args) {
    activity_->Call(methodName, args);
}

void BridgeObjc::Reset() {
    std::unique_ptr<BridgeObjc> dropped;
    {
        std::lock_guard<std::mutex> guard(g_creationLock);
        g_instance.store(nullptr, std::memory_order_release);
        dropped = std::move(g_owned);
    }
    // Ending the activity may wait for its own threads, which may be asking for the bridge:
    // never under the lock.
    dropped.reset();
}
