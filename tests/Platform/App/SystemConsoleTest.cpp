/*
 * Checks that WriteToSdlLog passes each line on unchanged and at the matching SDL priority, by
 * putting a recording function in place of SDL's log output.
 */
#include "Platform/App/SystemConsole.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace Platform {
namespace {

using Written = std::vector<std::pair<SDL_LogPriority, std::string>>;

void Record(void* written, int, SDL_LogPriority priority, const char* message) {
    static_cast<Written*>(written)->emplace_back(priority, message);
}

TEST(SystemConsole, ALogLineReachesSdlsLogWordForWordAtThePriorityOfItsLevel) {
    SDL_LogOutputFunction previous = nullptr;
    void* previousData = nullptr;
    SDL_LogGetOutputFunction(&previous, &previousData);
    const SDL_LogPriority previousPriority = SDL_LogGetPriority(SDL_LOG_CATEGORY_APPLICATION);
    Written written;
    SDL_LogSetOutputFunction(Record, &written);
    // SDL drops a message below its category's priority before the output function runs, so the
    // debug line would go missing without this.
    SDL_LogSetPriority(SDL_LOG_CATEGORY_APPLICATION, SDL_LOG_PRIORITY_DEBUG);

    WriteToSdlLog(LogLevel::Debug, "x-->3y---2");
    WriteToSdlLog(LogLevel::Info, "当前关卡:3");
    WriteToSdlLog(LogLevel::Warning, "100% full, %s %n stay as they are");
    // The view ends after 8 bytes with no terminator there; reading on to the literal's end would
    // record "cut here|not this".
    WriteToSdlLog(LogLevel::Error, std::string_view("cut here|not this", 8));

    // Put back before the test ends, as SDL would otherwise keep a pointer to the local vector.
    SDL_LogSetOutputFunction(previous, previousData);
    SDL_LogSetPriority(SDL_LOG_CATEGORY_APPLICATION, previousPriority);
    EXPECT_EQ(written, (Written{{SDL_LOG_PRIORITY_DEBUG, "x-->3y---2"},
                                {SDL_LOG_PRIORITY_INFO, "当前关卡:3"},
                                {SDL_LOG_PRIORITY_WARN, "100% full, %s %n stay as they are"},
                                {SDL_LOG_PRIORITY_ERROR, "cut here"}}));
}

}  // namespace
}  // namespace Platform
