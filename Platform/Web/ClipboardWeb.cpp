// The clipboard on the web: the text goes to the browser's clipboard, which a page may write
// but not read without asking the player, so the text copied last is kept for reading back.

#include "Platform/App/Clipboard.h"

#include <emscripten.h>

#include <mutex>

namespace Platform {
namespace {

std::mutex g_mutex;
std::string g_text;

}  // namespace

// clang-format off
EM_JS(void, tessel_write_clipboard, (const char* text), {
    var copy = UTF8ToString(text);
    if (!navigator.clipboard) {
        console.warn('warning: the browser offers no clipboard to this page');
        return;
    }
    navigator.clipboard.writeText(copy).catch(function(error) {
        console.warn('warning: the browser refused the text for its clipboard: ' + error);
    });
});
// clang-format on

void Clipboard::SetText(const std::string& text) {
    std::lock_guard lock(g_mutex);
    g_text = text;
    tessel_write_clipboard(text.c_str());
}

std::string Clipboard::Text() {
    std::lock_guard lock(g_mutex);
    return g_text;
}

}  // namespace Platform
