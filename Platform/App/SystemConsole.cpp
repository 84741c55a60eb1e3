#include "Platform/App/SystemConsole.h"

#include <SDL.h>

namespace Platform {
namespace {

SDL_LogPriority PriorityOf(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return SDL_LOG_PRIORITY_DEBUG;
        case LogLevel::Info:
            return SDL_LOG_PRIORITY_INFO;
        case LogLevel::Warning:
            return SDL_LOG_PRIORITY_WARN;
        case LogLevel::Error:
            return SDL_LOG_PRIORITY_ERROR;
    }
    return SDL_LOG_PRIORITY_ERROR;
}

}  // namespace

void WriteToSdlLog(LogLevel level, std::string_view line) {
    SDL_LogMessage(SDL_LOG_CATEGORY_APPLICATION, PriorityOf(level), "%.*s",
                   static_cast<int>(line.size()), line.data());
}

void UseSystemConsole() {
#if defined(__ANDROID__) || defined(__EMSCRIPTEN__)
    // Log has already chosen which lines the terminal shows: SDL's own filter lets them all by.
    SDL_LogSetPriority(SDL_LOG_CATEGORY_APPLICATION, SDL_LOG_PRIORITY_DEBUG);
    Log::SetTerminal(WriteToSdlLog);
#endif
}

}  // namespace Platform
