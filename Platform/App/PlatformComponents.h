#pragma once

namespace Platform {

// Makes the platform's components (camera, sprites, lines, music and every UI piece) known to
// layouts under their class names. The application calls it at start-up; tools that build layouts
// without an application call it themselves.
void RegisterPlatformComponents();

}  // namespace Platform
