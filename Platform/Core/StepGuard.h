#pragma once

#include <exception>
#include <string_view>
#include <utility>

namespace Platform {

// Writes "exception in <step> of <object>: <what>" at error level.
void LogStepFailure(std::string_view step, std::string_view objectName, std::string_view what);

// Runs one step of game code: an exception ends that step only and is logged. Answers whether
// the step ran to its end.
template <class F>
bool RunStep(std::string_view step, std::string_view objectName, F&& body) {
    try {
        std::forward<F>(body)();
        return true;
    } catch (const std::exception& error) {
        LogStepFailure(step, objectName, error.what());
    } catch (...) {
        LogStepFailure(step, objectName, "unknown exception");
    }
    return false;
}

}  // namespace Platform
