/*
 * Checks an address and hands it to the desktop's browser. Open tests the form of the address
 * first, then whether SDL's video is running, and only then calls SDL; the first step that fails
 * logs its reason and gives false.
 */
#include "Platform/App/WebBrowser.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

#include "Platform/Base/Log.h"

namespace Platform {

bool WebBrowser::IsWebAddress(const std::string& address) {
    std::string scheme = address.substr(0, address.find("://"));
    // Schemes are compared in lower case, so "HTTPS" passes. The unsigned char matters because
    // tolower is undefined for negative values.
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // The 3 is the length of "://": an https address must be longer than 5 + 3 = 8 characters.
    // Without a separator, scheme is the whole address and this is false.
    const bool hasHost = address.size() > scheme.size() + 3;
    return (scheme == "http" || scheme == "https") && address.find("://") != std::string::npos &&
           hasHost && address.find_first_of(" \t\r\n\"'<>") == std::string::npos;
}

bool WebBrowser::Open(const std::string& address) {
    if (!IsWebAddress(address)) {
        Log::Warning("not opened in the browser: " + address + " is no http or https address");
        return false;
    }
    // Without a window there is no desktop session to show a browser in (tests, --headless).
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        Log::Info("no desktop to open " + address + " in");
        return false;
    }
    if (SDL_OpenURL(address.c_str()) != 0) {
        Log::Warning("the browser did not open " + address + ": " + SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace Platform
