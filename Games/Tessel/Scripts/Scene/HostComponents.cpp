/*
 * Registers the host's label behaviours with the component registry, each under the string by
 * which a layout names it, so a name changed here must change there too.
 */
#include "Games/Tessel/Scripts/Scene/HostComponents.h"

#include "Games/Tessel/Scripts/Scene/LinkOpener.h"
#include "Games/Tessel/Scripts/Scene/LongPressCopy.h"
#include "Games/Tessel/Scripts/Scene/PlayerIdLabel.h"
#include "Platform/Core/ComponentRegistry.h"

namespace TesselGame {

void RegisterHostComponents() {
    Platform::ComponentRegistry::Register<LinkOpener>("LinkOpener");
    Platform::ComponentRegistry::Register<LongPressCopy>("LongPressCopy");
    Platform::ComponentRegistry::Register<PlayerIdLabel>("PlayerIdLabel");
}

}  // namespace TesselGame
