#pragma once

#include <cstddef>
#include <functional>
#include <string>

// The callback proxy of one server post. The host owns it once the post is made and calls
// exactly one of its methods, on a thread of its own: the actions may not touch screen objects
// or preferences, only convert the reply and hand work to the frame loop.
class HttpCallBackInterface {
public:
    // How much of a reply its log lines show.
    static constexpr std::size_t LoggedReplyBytes = 300;

    std::function<void(const std::string& result)> successCallBack;
    std::function<void(int statusCode, const std::string& errorMessage)> failureCallBack;

    void onSuccess(const std::string& result);
    void onFailure(int statusCode, const std::string& errorMessage);
};
