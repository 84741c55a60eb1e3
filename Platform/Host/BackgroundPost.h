#pragma once

#include <functional>
#include <string>

#include "Platform/Host/HttpPost.h"

namespace Platform {

// Posts made off the frame loop, as a phone's network calls are.
class BackgroundPost {
public:
    using Answer = std::function<void(const HttpPost::Reply& reply)>;

    // Posts the fields to url (as HttpPost::Send takes it) within the limits, or, with an empty
    // url, answers with `local` the same way, as a server would. The answer comes on a thread of
    // the post's own (desktop) or on the main thread once the browser's fetch is over (web), never
    // inside Start, and must not throw. Nothing waits for it: the answer holds whatever it needs.
    static void Start(std::string url, HttpPost::Fields fields, const HttpPost::Limits& limits,
                      HttpPost::Reply local, Answer answer);

    // Whether answers come on other threads, so that the main thread may wait for one; on the
    // web an answer needs the main thread itself, which must never wait.
    static bool AnswersOnOtherThreads();
};

}  // namespace Platform
