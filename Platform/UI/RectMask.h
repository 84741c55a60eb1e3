#pragma once

#include "Platform/Core/Component.h"

namespace Platform {

// Cuts what is drawn under its object to the object's rectangle, and keeps the pointer from
// reaching anything of it outside that rectangle (the viewport of a scroll view).
class RectMask : public Component {};

}  // namespace Platform
