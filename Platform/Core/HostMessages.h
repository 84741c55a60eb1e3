#pragma once

#include <functional>
#include <string>

namespace Platform {

// Named messages from the host (its own threads included) to named objects. A message is
// delivered on the frame loop, after scene loads, to every behaviour of
// GameObject::Find(receiver) that registered the method (Behaviour::RegisterMessage). A missing
// receiver or handler drops the message with a debug line.
class HostMessages {
public:
    // Safe from any thread.
    static void Post(std::string receiver, std::string method, std::string argument);
    // Called after each Post, on the posting thread, so that a loop asleep on a still screen
    // wakes for the message; none to stop.
    static void OnPost(std::function<void()> wake);

private:
    friend class FrameLoop;
    static bool AnyPending();
    static void DeliverPending();
    static void Clear();
};

}  // namespace Platform
