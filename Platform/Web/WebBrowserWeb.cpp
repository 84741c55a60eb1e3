// Pages on the web open in a new tab of the player's own browser. Nothing runs on after it;
// a page the browser refused (a blocked pop-up) is told at the next Poll, as on the desktop.

#include <emscripten.h>

#include <utility>

#include "Platform/App/WebBrowser.h"
#include "Platform/Base/Log.h"

namespace Platform {
namespace {

std::vector<std::string>& Refused() {
    static std::vector<std::string> refused;
    return refused;
}

}  // namespace

WebBrowser::WebBrowser(std::string opener) : opener_(std::move(opener)) {}

WebBrowser::~WebBrowser() = default;

bool WebBrowser::Open(const std::string& address) {
    if (!IsWebAddress(address)) {
        Log::Warning("not opened in the browser: " + address + " is no http or https address");
        return false;
    }
    // The new tab gets no hold on the game's page.
    const bool opened = EM_ASM_INT(
        {
            var page = window.open(UTF8ToString($0), '_blank');
            if (page) {
                page.opener = null;
            }
            return page ? 1 : 0;
        },
        address.c_str());
    if (!opened) {
        Log::Warning("the browser did not open " + address);
        Refused().push_back(address);
    }
    return true;
}

std::vector<std::string> WebBrowser::Poll() {
    return std::exchange(Refused(), {});
}

void WebBrowser::Drain(Opening&, bool) {}

}  // namespace Platform
