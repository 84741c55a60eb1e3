#pragma once

#include <atomic>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Platform {

// One form post over HTTP or HTTPS, made on the calling thread and bounded in time and size.
class HttpPost {
public:
    using Fields = std::vector<std::pair<std::string, std::string>>;

    struct Reply {
        // The server's status code; 0 when no answer came (refused, timed out, unreadable).
        int status = 0;
        // The reply's body; for no answer, what went wrong.
        std::string body;

        bool ok() const { return status >= 200 && status < 300; }
    };

    struct Address {
        // "scheme://host[:port]"
        std::string origin;
        // "/..." or "/"
        std::string path;
    };

    struct Limits {
        // The whole post, however slowly the server answers.
        double timeoutSeconds = 10.0;
        // A longer reply body fails the post with the reason.
        std::size_t maxReplyBytes = 64 * 1024;
        // Set from another thread to end the post at once, as a failure; null for never.
        const std::atomic<bool>* abandoned = nullptr;
    };

    // An address "http://host[:port][/path]" or "https://..." with nothing else; the problem
    // otherwise.
    static std::optional<std::string> CheckAddress(const std::string& url);
    // The parts of an address CheckAddress takes; nullopt for any other.
    static std::optional<Address> Split(const std::string& url);

    // Posts the fields form-encoded to url. Never throws for what the network or the server
    // does: every outcome is a Reply. An address that CheckAddress refuses throws
    // std::invalid_argument.
    static Reply Send(const std::string& url, const Fields& fields, const Limits& limits);
};

}  // namespace Platform
