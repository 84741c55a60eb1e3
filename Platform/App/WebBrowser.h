#pragma once

#include <string>

namespace Platform {

// Opens web pages in the desktop's own browser.
class WebBrowser {
public:
    // Only http and https addresses are opened, and only with a window (a desktop session);
    // false, with the reason logged, otherwise or when the desktop cannot open it.
    static bool Open(const std::string& address);
    static bool IsWebAddress(const std::string& address);
};

}  // namespace Platform
