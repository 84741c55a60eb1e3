#include "Games/Tessel/Scripts/Audio/AudioComponents.h"

#include "Games/Tessel/Scripts/Audio/SpriteSwitch.h"
#include "Platform/Core/ComponentRegistry.h"

namespace TesselGame {

void RegisterAudioComponents() {
    Platform::ComponentRegistry::Register<SpriteSwitch>("SpriteSwitch");
}

}  // namespace TesselGame
