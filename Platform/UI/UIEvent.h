#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Core/ObjectRef.h"

namespace Platform {

class GameObject;

// A call set in a layout: the named method of the behaviours of one object, reached through
// the message handlers they registered (Behaviour::RegisterMessage), with a text argument.
struct PersistentCall {
    ObjectRef<GameObject> target;
    std::string method;
    std::string argument;

    bool empty() const { return method.empty(); }
    // Calls every behaviour of the target that registered the method, each step guarded. A
    // call that reaches nobody is logged, since it is a mistake in the layout.
    void Invoke() const;
};

// Listeners of a control's event (a click, a new value). The layout's call runs first, then
// the listeners added in code in the order they were added. Each listener runs guarded: one
// that throws is logged and the others still run. Listeners added or removed while the event
// runs take effect from its next run.
template <class... Args>
class UIEvent {
public:
    using Listener = std::function<void(Args...)>;

    // Answers an id for RemoveListener.
    int AddListener(Listener listener) {
        listeners_.push_back({++lastId_, std::move(listener)});
        return lastId_;
    }
    void RemoveListener(int id) {
        std::erase_if(listeners_, [id](const Entry& entry) { return entry.id == id; });
    }
    void RemoveAllListeners() { listeners_.clear(); }

    void Invoke(Args... args) const;

    PersistentCall persistentCall;

private:
    struct Entry {
        int id;
        Listener listener;
    };
    std::vector<Entry> listeners_;
    int lastId_ = 0;
};

void RunUIListener(const std::function<void()>& body);

template <class... Args>
void UIEvent<Args...>::Invoke(Args... args) const {
    if (!persistentCall.empty()) {
        persistentCall.Invoke();
    }
    std::vector<Entry> listeners = listeners_;
    for (const Entry& entry : listeners) {
        RunUIListener([&] { entry.listener(args...); });
    }
}

}  // namespace Platform
