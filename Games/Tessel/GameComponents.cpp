/*
 * Gathers the registration of the game's behaviours, group by group, and the definition of its
 * materials into one call.
 */
#include "Games/Tessel/GameComponents.h"

#include "Games/Common/CommonComponents.h"
#include "Games/Common/GameMaterials.h"
#include "Games/Tessel/Scripts/Audio/AudioComponents.h"
#include "Games/Tessel/Scripts/LevelSelect/LevelSelectComponents.h"
#include "Games/Tessel/Scripts/Play/PlayComponents.h"
#include "Games/Tessel/Scripts/Popup/PopupComponents.h"
#include "Games/Tessel/Scripts/Scene/HostComponents.h"
#include "Games/Tessel/Scripts/Scene/SceneComponents.h"

namespace TesselGame {

void RegisterGameComponents() {
    // A new group of behaviours needs its own call in this list, or layouts cannot name its
    // classes.
    RegisterCommonComponents();
    RegisterAudioComponents();
    RegisterHostComponents();
    RegisterSceneComponents();
    RegisterPopupComponents();
    RegisterLevelSelectComponents();
    RegisterPlayComponents();
    GameMaterials::Define();
}

}  // namespace TesselGame
