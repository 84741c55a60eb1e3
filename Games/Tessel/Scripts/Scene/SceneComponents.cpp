/*
 * Ties each component class to the string by which the registry knows it. The names are filled in
 * by this one explicit call, so another component of this folder can be asked for by name only
 * once it has a line of its own here.
 */
#include "Games/Tessel/Scripts/Scene/SceneComponents.h"

#include "Games/Tessel/Scripts/Scene/AboutUs.h"
#include "Games/Tessel/Scripts/Scene/HomeSceneObj.h"
#include "Games/Tessel/Scripts/Scene/SceneTransitionManager.h"
#include "Games/Tessel/Scripts/Scene/StageOpening.h"
#include "Games/Tessel/Scripts/Scene/VersionLabel.h"
#include "Platform/Core/ComponentRegistry.h"

namespace TesselGame {

void RegisterSceneComponents() {
    Platform::ComponentRegistry::Register<SceneTransitionManager>("SceneTransitionManager");
    Platform::ComponentRegistry::Register<StageOpening>("StageOpening");
    Platform::ComponentRegistry::Register<HomeSceneObj>("HomeSceneObj");
    Platform::ComponentRegistry::Register<AboutUs>("AboutUs");
    Platform::ComponentRegistry::Register<VersionLabel>("VersionLabel");
}

}  // namespace TesselGame
