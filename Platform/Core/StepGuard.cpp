/*
 * Builds the one log line for an exception caught by RunStep and writes it at error level.
 */
#include "Platform/Core/StepGuard.h"

#include <string>

#include "Platform/Base/Log.h"

namespace Platform {

void LogStepFailure(std::string_view step, std::string_view objectName, std::string_view what) {
    std::string line = "exception in ";
    line.append(step).append(" of ").append(objectName).append(": ").append(what);
    Log::Error(line);
}

}  // namespace Platform
