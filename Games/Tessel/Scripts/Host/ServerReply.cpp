#include "Games/Tessel/Scripts/Host/ServerReply.h"

#include <charconv>
#include <exception>
#include <stdexcept>

#include "Games/Tessel/Scripts/Host/GameCommon.h"
#include "Games/Tessel/Scripts/Host/HttpCallBackInterface.h"
#include "Platform/Base/Log.h"

namespace TesselGame {

ServerReply::ServerReply(const std::string& text)
    : fields_(GameCommon::ConvertToDictionary(text)) {}

const std::string& ServerReply::Text(const std::string& path) const {
    const auto found = fields_.find(path);
    if (found == fields_.end()) {
        throw std::invalid_argument("the reply has no " + path);
    }
    return found->second;
}

long long ServerReply::WholeNumber(const std::string& path) const {
    const std::string& text = Text(path);
    long long number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (text.empty() || error != std::errc{} || stop != end) {
        throw std::invalid_argument(path + " is no whole number: " + text);
    }
    return number;
}

void ServerReply::Read(const std::string& text, std::string_view failure,
                       const std::function<void(const ServerReply&)>& use) {
    Platform::Log::Info("request success:" +
                        Platform::Log::Excerpt(text, HttpCallBackInterface::LoggedReplyBytes));
    try {
        use(ServerReply(text));
    } catch (const std::exception& error) {
        Platform::Log::Error(std::string(failure) + ": " + error.what());
    }
}

}  // namespace TesselGame
