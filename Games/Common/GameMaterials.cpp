/*
 * Defines the grey material in the platform's resources, under the name that screens use.
 */
#include "Games/Common/GameMaterials.h"

#include "Platform/Render/Renderer.h"
#include "Platform/Render/Resources.h"

namespace TesselGame {

void GameMaterials::Define() {
    Platform::Resources::DefineMaterial(Gray, {.color = Platform::ColorMode::Grey});
}

}  // namespace TesselGame
