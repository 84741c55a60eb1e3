#pragma once

#include <string>

#include "Platform/Render/Renderer.h"

namespace Platform {

// How a picture is drawn. The default material draws it as it is; one with ColorMode::Grey draws
// it desaturated.
struct Material {
    std::string name;
    DrawState state;
};

}  // namespace Platform
