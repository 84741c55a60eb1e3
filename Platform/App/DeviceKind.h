#pragma once

#include <string_view>

namespace Platform {

// The kind of device the game runs on, as one lower-case word: "desktop", or "web" on a
// browser's page. It names things that should say where they come from, such as a new
// player's id.
std::string_view DeviceKind();

}  // namespace Platform
