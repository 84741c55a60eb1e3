/*
 * Carries a UI event to its receivers: a call set in a layout is looked up by method name among
 * the target's behaviours, and a listener added in code is run as it is. Both go through RunStep,
 * which keeps a failing receiver from stopping the next.
 */
#include "Platform/UI/UIEvent.h"

#include "Platform/Base/Log.h"
#include "Platform/Core/Behaviour.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/StepGuard.h"

namespace Platform {

void PersistentCall::Invoke() const {
    GameObject* object = target.get();
    if (object == nullptr) {
        Log::Warning("UI call " + method + ": its target object is gone");
        return;
    }
    bool reached = false;
    for (Behaviour* behaviour : object->GetComponents<Behaviour>()) {
        if (const Behaviour::MessageHandler* handler = behaviour->FindMessageHandler(method)) {
            // Set before the call, so a handler that throws still counts as reached and the
            // warning below is kept for names nobody registered.
            reached = true;
            Behaviour::MessageHandler call = *handler;  // the handler may replace itself
            RunStep(method, object->name, [&] { call(argument); });
        }
    }
    if (!reached) {
        Log::Warning("UI call " + method + ": no behaviour of " + object->name + " handles it");
    }
}

void RunUIListener(const std::function<void()>& body) {
    RunStep("listener", "UI event", body);
}

}  // namespace Platform
