#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Platform/Host/HttpPost.h"

namespace Platform {

// One post made off the frame loop, as a phone's network calls are. The reply reaches `answer`
// on a thread of the post's own (desktop) or on the main thread once the browser's fetch is
// over (web): either way never inside the constructor. Without a url the post is answered with
// `local` in the same way, as a server would. The answer must not throw.
class BackgroundPost {
public:
    using Answer = std::function<void(const HttpPost::Reply& reply)>;

    // url as HttpPost::Send takes it, or empty to answer with `local`.
    BackgroundPost(std::string url, HttpPost::Fields fields, double timeoutSeconds,
                   HttpPost::Reply local, Answer answer);
    // Waits for the answer (each post ends within its time-out); on the web, where nothing may
    // wait, a post still in flight is answered to nobody.
    ~BackgroundPost();
    BackgroundPost(const BackgroundPost&) = delete;
    BackgroundPost& operator=(const BackgroundPost&) = delete;

    // True once the answer has been given.
    bool Done() const;

    // What each side keeps of a post in flight.
    struct State;

private:
    std::shared_ptr<State> state_;
};

}  // namespace Platform
