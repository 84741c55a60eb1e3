#include "Games/Common/CommonComponents.h"

#include "Games/Common/LocalizedLabel.h"
#include "Games/Common/UmengBehaviour.h"
#include "Platform/Core/ComponentRegistry.h"

namespace TesselGame {

void RegisterCommonComponents() {
    Platform::ComponentRegistry::Register<LocalizedLabel>("LocalizedLabel");
    Platform::ComponentRegistry::Register<UmengBehaviour>("UmengBehaviour");
}

}  // namespace TesselGame
