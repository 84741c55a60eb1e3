/*
 * Ties two behaviour types to the strings that layouts name them by, so renaming a class must not
 * change its string here.
 */
#include "Games/Tessel/Scripts/Play/PlayComponents.h"

#include "Games/Tessel/Scripts/Play/ExplosionBurst.h"
#include "Games/Tessel/Scripts/Play/GameSceneManager.h"
#include "Platform/Core/ComponentRegistry.h"

namespace TesselGame {

void RegisterPlayComponents() {
    Platform::ComponentRegistry::Register<GameSceneManager>("GameSceneManager");
    Platform::ComponentRegistry::Register<ExplosionBurst>("ExplosionBurst");
}

}  // namespace TesselGame
