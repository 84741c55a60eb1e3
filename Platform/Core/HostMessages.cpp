/*
 * Holds posted messages in one mutex-guarded queue until the frame loop hands them out. Post
 * appends and calls the wake hook; DeliverPending takes the whole queue at once, and Deliver looks
 * up each receiver and runs its handlers. The lock covers the queue and the hook, but not the
 * handlers.
 */
#include "Platform/Core/HostMessages.h"

#include <mutex>
#include <vector>

#include "Platform/Base/Log.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/StepGuard.h"

namespace Platform {
namespace {

struct Message {
    std::string receiver;
    std::string method;
    std::string argument;
};

struct Queue {
    std::mutex mutex;
    std::vector<Message> messages;
    std::function<void()> wake;
};

// Never destroyed: the host's threads are not ours to join, and one may still post while the
// process is ending.
Queue& Pending() {
    static Queue* queue = new Queue;
    return *queue;
}

void Deliver(const Message& message) {
    GameObject* receiver = GameObject::Find(message.receiver);
    if (receiver == nullptr) {
        TESSEL_LOG_DEBUG("host message " + message.method + " dropped: no object " +
                         message.receiver);
        return;
    }
    bool handled = false;
    // GetComponents returns its own list, so a handler that adds a component does not disturb this
    // loop.
    for (Behaviour* behaviour : receiver->GetComponents<Behaviour>()) {
        const Behaviour::MessageHandler* registered = behaviour->FindMessageHandler(message.method);
        if (registered == nullptr) {
            continue;
        }
        handled = true;
        // A copy: the handler may register a replacement for itself while it runs.
        const Behaviour::MessageHandler handler = *registered;
        RunStep("message " + message.method, receiver->name, [&] { handler(message.argument); });
    }
    if (!handled) {
        TESSEL_LOG_DEBUG("host message " + message.method + " dropped: " + message.receiver +
                         " has no handler for it");
    }
}

}  // namespace

void HostMessages::Post(std::string receiver, std::string method, std::string argument) {
    Queue& queue = Pending();
    std::lock_guard lock(queue.mutex);
    queue.messages.push_back({std::move(receiver), std::move(method), std::move(argument)});
    // The hook runs with the mutex held, so it must not call Post or OnPost itself. In return,
    // once OnPost has replaced a hook, the old one is no longer running.
    if (queue.wake) {
        queue.wake();
    }
}

void HostMessages::OnPost(std::function<void()> wake) {
    Queue& queue = Pending();
    std::lock_guard lock(queue.mutex);
    queue.wake = std::move(wake);
}

bool HostMessages::AnyPending() {
    Queue& queue = Pending();
    std::lock_guard lock(queue.mutex);
    return !queue.messages.empty();
}

void HostMessages::DeliverPending() {
    std::vector<Message> batch;
    {
        Queue& queue = Pending();
        std::lock_guard lock(queue.mutex);
        // Swapping empties the queue and the lock ends before handlers run, so a handler may Post;
        // its message waits for the next step.
        batch.swap(queue.messages);
    }
    for (const Message& message : batch) {
        Deliver(message);
    }
}

void HostMessages::Clear() {
    Queue& queue = Pending();
    std::lock_guard lock(queue.mutex);
    // The wake hook stays in place.
    queue.messages.clear();
}

}  // namespace Platform
