/*
 * Takes a web address apart and refuses all but plain http and https ones. CheckAddress only asks
 * whether Split succeeds, so both follow the same rules.
 */
#include "Platform/Host/HttpPost.h"

#include <cctype>

namespace Platform {

std::optional<HttpPost::Address> HttpPost::Split(const std::string& url) {
    const std::size_t schemeEnd = url.find("://");
    if (schemeEnd == std::string::npos) {
        return std::nullopt;
    }
    std::string scheme = url.substr(0, schemeEnd);
    for (char& c : scheme) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (scheme != "http" && scheme != "https") {
        return std::nullopt;
    }
    const std::size_t hostStart = schemeEnd + 3;
    const std::size_t pathStart = url.find('/', hostStart);
    // Without a slash pathStart is npos; the count is then huge and substr stops at the end of the
    // url.
    const std::string host = url.substr(hostStart, pathStart - hostStart);
    if (host.empty() || host.find_first_of(" ?#@\\") != std::string::npos) {
        return std::nullopt;
    }
    std::string path = pathStart == std::string::npos ? "/" : url.substr(pathStart);
    if (path.find_first_of(" ?#") != std::string::npos) {
        return std::nullopt;
    }
    return Address{scheme + "://" + host, std::move(path)};
}

std::optional<std::string> HttpPost::CheckAddress(const std::string& url) {
    if (!Split(url)) {
        return "expected an address such as http://host:port/path (http or https, no query)";
    }
    return std::nullopt;
}

}  // namespace Platform
