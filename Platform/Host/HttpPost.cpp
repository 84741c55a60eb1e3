#include "Platform/Host/HttpPost.h"

#include <cctype>
#include <stdexcept>

#include "Platform/Host/HttpPostLoader.h"

namespace Platform {
namespace {

struct Address {
    // "scheme://host[:port]"
    std::string origin;
    // "/..." or "/"
    std::string path;
};

std::optional<Address> Split(const std::string& url) {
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

}  // namespace

std::optional<std::string> HttpPost::CheckAddress(const std::string& url) {
    if (!Split(url)) {
        return "expected an address such as http://host:port/path (http or https, no query)";
    }
    return std::nullopt;
}

HttpPost::Reply HttpPost::Send(const std::string& url, const Fields& fields, const Limits& limits) {
    const std::optional<Address> address = Split(url);
    if (!address) {
        throw std::invalid_argument("not a web address: " + url);
    }
    return HttpPostLoader::Program().Post(address->origin, address->path, fields, limits);
}

}  // namespace Platform
