// Which addresses a browser is asked to open, the same on every side of the platform.

#include <algorithm>
#include <cctype>

#include "Platform/App/WebBrowser.h"

namespace Platform {

bool WebBrowser::IsWebAddress(const std::string& address) {
    std::string scheme = address.substr(0, address.find("://"));
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const bool hasHost = address.size() > scheme.size() + 3;
    return (scheme == "http" || scheme == "https") && address.find("://") != std::string::npos &&
           hasHost && address.find_first_of(" \t\r\n\"'<>") == std::string::npos;
}

}  // namespace Platform
