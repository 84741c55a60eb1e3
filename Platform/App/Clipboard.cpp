/*
 * Passes text to and from SDL's clipboard while its video subsystem is up, and keeps the last text
 * set in a mutex-guarded string that answers when SDL has none.
 */
#include "Platform/App/Clipboard.h"

#include <SDL.h>

#include <mutex>

#include "Platform/Base/Log.h"

namespace Platform {
namespace {

std::mutex g_mutex;
std::string g_text;

bool HasDesktop() {
    return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

}  // namespace

void Clipboard::SetText(const std::string& text) {
    std::lock_guard lock(g_mutex);
    g_text = text;
    if (HasDesktop() && SDL_SetClipboardText(text.c_str()) != 0) {
        Log::Warning(std::string("the desktop's clipboard refused the text: ") + SDL_GetError());
    }
}

std::string Clipboard::Text() {
    std::lock_guard lock(g_mutex);
    if (HasDesktop() && SDL_HasClipboardText()) {
        char* text = SDL_GetClipboardText();
        std::string copy = text != nullptr ? text : "";
        // SDL hands over a buffer the caller must free, once it is copied.
        SDL_free(text);
        return copy;
    }
    return g_text;
}

}  // namespace Platform
