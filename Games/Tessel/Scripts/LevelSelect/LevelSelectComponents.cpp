/*
 * Ties each behaviour of the level map to the name by which layouts refer to it; run it before
 * such a layout is instantiated.
 */
#include "Games/Tessel/Scripts/LevelSelect/LevelSelectComponents.h"

#include "Games/Tessel/Scripts/LevelSelect/GameLevelButton.h"
#include "Games/Tessel/Scripts/LevelSelect/LevelSceneObj.h"
#include "Games/Tessel/Scripts/LevelSelect/PlayPopupObject.h"
#include "Games/Tessel/Scripts/LevelSelect/PlayPopupScript.h"
#include "Platform/Core/ComponentRegistry.h"

namespace TesselGame {

void RegisterLevelSelectComponents() {
    // Layouts hold these strings, so renaming a class must not change its string alone.
    Platform::ComponentRegistry::Register<GameLevelButton>("GameLevelButton");
    Platform::ComponentRegistry::Register<LevelSceneObj>("LevelSceneObj");
    Platform::ComponentRegistry::Register<PlayPopupObject>("PlayPopupObject");
    Platform::ComponentRegistry::Register<PlayPopupScript>("PlayPopupScript");
}

}  // namespace TesselGame
