#include "Platform/Host/BackgroundPost.h"

#include <atomic>
#include <thread>
#include <utility>

namespace Platform {

struct BackgroundPost::State {
    std::thread thread;
    std::atomic<bool> done{false};
};

BackgroundPost::BackgroundPost(std::string url, HttpPost::Fields fields, double timeoutSeconds,
                               HttpPost::Reply local, Answer answer)
    : state_(std::make_shared<State>()) {
    state_->thread =
        std::thread([state = state_.get(), url = std::move(url), fields = std::move(fields),
                     timeoutSeconds, local = std::move(local), answer = std::move(answer)] {
            answer(url.empty() ? local : HttpPost::Send(url, fields, timeoutSeconds));
            state->done = true;
        });
}

BackgroundPost::~BackgroundPost() {
    state_->thread.join();
}

bool BackgroundPost::Done() const {
    return state_->done;
}

}  // namespace Platform
