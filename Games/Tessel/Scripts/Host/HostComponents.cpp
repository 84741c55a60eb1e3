/*
 * Enters three label behaviours in the engine's component registry. The registered strings are
 * independent of the C++ class names, so renaming a class must leave its string unchanged for
 * existing layouts.
 */
#include "Games/Tessel/Scripts/Host/HostComponents.h"

#include "Games/Tessel/Scripts/Host/LinkOpener.h"
#include "Games/Tessel/Scripts/Host/LongPressCopy.h"
#include "Games/Tessel/Scripts/Host/PlayerIdLabel.h"
#include "Platform/Core/ComponentRegistry.h"

namespace TesselGame {

void RegisterHostComponents() {
    Platform::ComponentRegistry::Register<LinkOpener>("LinkOpener");
    Platform::ComponentRegistry::Register<LongPressCopy>("LongPressCopy");
    Platform::ComponentRegistry::Register<PlayerIdLabel>("PlayerIdLabel");
}

}  // namespace TesselGame
