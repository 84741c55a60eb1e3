#pragma once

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

private:
    friend class FrameLoop;
    static void DeliverPending();
    static void Clear();
};

}  // namespace Platform
