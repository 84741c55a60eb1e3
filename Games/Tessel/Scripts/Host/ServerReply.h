#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace TesselGame {

// A server's reply to a post, read once into the flat table of GameCommon::ConvertToDictionary
// ("response.msg"), with typed reads of its fields. Whatever is wrong with a reply (no JSON, a
// field missing or of the wrong kind) throws std::invalid_argument saying so, and Read is the
// one place that catches it.
class ServerReply {
public:
    // Throws std::invalid_argument for a text that is no JSON object.
    explicit ServerReply(const std::string& text);

    // The field's text; throws when the reply has no such field.
    const std::string& Text(const std::string& path) const;
    // The field as a whole number, digits with an optional sign and nothing else; throws when
    // the reply has no such field or it holds anything else ("1.0", "yes").
    long long WholeNumber(const std::string& path) const;

    // How a post's success callback reads its reply, on the host's thread: logs the reply
    // ("request success:" and an excerpt), reads it and hands it to use. A reply that cannot be
    // read, or anything use throws, is logged as an error: failure, ": " and what was wrong.
    static void Read(const std::string& text, std::string_view failure,
                     const std::function<void(const ServerReply&)>& use);

private:
    std::map<std::string, std::string> fields_;
};

}  // namespace TesselGame
