#pragma once

#include <string>

#include "Platform/Render/Renderer.h"

namespace Platform {

// How a picture is drawn. The default material draws it as it is; "Materials/TesselGray" draws
// it desaturated.
struct Material {
    std::string name;
    DrawState state;
};

}  // namespace Platform
