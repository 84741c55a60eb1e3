#pragma once

#include <string_view>

#include "Platform/Base/Log.h"

namespace Platform {

// A log line to SDL's log, at the priority of its level: on a phone and in a browser that is
// the system's console (logcat, the browser's console), where standard error reaches no one.
void WriteToSdlLog(LogLevel level, std::string_view line);

// Makes SDL's log the terminal of Log where it is the system's console (Android, the web). The
// desktop keeps standard error, which its terminal already shows.
void UseSystemConsole();

}  // namespace Platform
