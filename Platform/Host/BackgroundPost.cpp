#include "Platform/Host/BackgroundPost.h"

#include <thread>
#include <utility>

namespace Platform {

void BackgroundPost::Start(std::string url, HttpPost::Fields fields, const HttpPost::Limits& limits,
                           HttpPost::Reply local, Answer answer) {
    // Detached: the thread owns all it touches, and every post ends within its limits.
    std::thread([url = std::move(url), fields = std::move(fields), limits, local = std::move(local),
                 answer = std::move(answer)] {
        answer(url.empty() ? local : HttpPost::Send(url, fields, limits));
    }).detach();
}

bool BackgroundPost::AnswersOnOtherThreads() {
    return true;
}

}  // namespace Platform
