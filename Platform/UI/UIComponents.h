#pragma once

namespace Platform {

// Makes the UI's components known to layouts under their class names ("Canvas", "Image",
// "Text", "Button", ...). The application calls it once at start-up.
void RegisterUIComponents();

}  // namespace Platform
