/*
 * Binds each shared behaviour's type to the name a layout uses for it. The strings must stay as
 * the layouts spell them, even if a class is renamed, or the layouts no longer find their
 * behaviours.
 */
#include "Games/Common/CommonComponents.h"

#include "Games/Common/AdsManager.h"
#include "Games/Common/LocalizedText.h"
#include "Games/Common/PolicyLinksText.h"
#include "Games/Common/UmengBehaviour.h"
#include "Platform/Core/ComponentRegistry.h"

namespace TesselGame {

void RegisterCommonComponents() {
    Platform::ComponentRegistry::Register<AdsManager>("AdsManager");
    Platform::ComponentRegistry::Register<UmengBehaviour>("UmengBehaviour");
    Platform::ComponentRegistry::Register<LocalizedText>("LocalizedText");
    Platform::ComponentRegistry::Register<PolicyLinksText>("PolicyLinksText");
}

}  // namespace TesselGame
