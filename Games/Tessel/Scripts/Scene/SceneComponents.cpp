#include "Games/Tessel/Scripts/Scene/SceneComponents.h"

#include "Games/Tessel/Scripts/Scene/SceneTransitionManager.h"
#include "Games/Tessel/Scripts/Scene/StageOpening.h"
#include "Platform/Core/ComponentRegistry.h"

namespace TesselGame {

void RegisterSceneComponents() {
    Platform::ComponentRegistry::Register<SceneTransitionManager>("SceneTransitionManager");
    Platform::ComponentRegistry::Register<StageOpening>("StageOpening");
}

}  // namespace TesselGame
