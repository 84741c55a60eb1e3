#include "Games/Tessel/Scripts/Audio/AudioComponents.h"

#include "Games/Tessel/Scripts/Audio/AudioManager.h"
#include "Games/Tessel/Scripts/Audio/BtnMusic.h"
#include "Games/Tessel/Scripts/Audio/GameSetting.h"
#include "Games/Tessel/Scripts/Audio/SpriteSwitch.h"
#include "Games/Tessel/Scripts/Host/GameCommon.h"
#include "Platform/Core/ComponentRegistry.h"
#include "Platform/UI/Selectable.h"

namespace TesselGame {

void RegisterAudioComponents() {
    Platform::ComponentRegistry::Register<AudioManager>("AudioManager");
    Platform::ComponentRegistry::Register<BtnMusic>("BtnMusic");
    Platform::ComponentRegistry::Register<GameSetting>("GameSetting");
    Platform::ComponentRegistry::Register<SpriteSwitch>("SpriteSwitch");
    // Every button and toggle answers a press with a soft click, an effect like the others.
    Platform::Selectable::SetClickFeedback(
        [] { GameCommon::PlayAudioClip("tesselClick", nullptr); });
}

}  // namespace TesselGame
