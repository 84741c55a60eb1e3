/*
 * Binds the audio behaviours to the names that layouts use for them. Registration has to come
 * before a layout with one of these names is loaded, and each string must match the layouts'
 * spelling.
 */
#include "Games/Tessel/Scripts/Audio/AudioComponents.h"

#include "Games/Tessel/Scripts/Audio/AudioManager.h"
#include "Games/Tessel/Scripts/Audio/BtnMusic.h"
#include "Games/Tessel/Scripts/Audio/GameSetting.h"
#include "Games/Tessel/Scripts/Audio/SpriteSwitch.h"
#include "Platform/Core/ComponentRegistry.h"

namespace TesselGame {

void RegisterAudioComponents() {
    Platform::ComponentRegistry::Register<AudioManager>("AudioManager");
    Platform::ComponentRegistry::Register<BtnMusic>("BtnMusic");
    Platform::ComponentRegistry::Register<GameSetting>("GameSetting");
    Platform::ComponentRegistry::Register<SpriteSwitch>("SpriteSwitch");
}

}  // namespace TesselGame
