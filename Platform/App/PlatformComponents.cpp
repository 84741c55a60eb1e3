/*
 * Registers the camera, sprite, line and music components under fixed names and leaves the UI ones
 * to RegisterUIComponents; SceneDump asks the same registry when it names components.
 */
#include "Platform/App/PlatformComponents.h"

#include "Platform/Audio/MusicSource.h"
#include "Platform/Core/ComponentRegistry.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/LineRenderer.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/UI/UIComponents.h"

namespace Platform {

void RegisterPlatformComponents() {
    ComponentRegistry::Register<Camera>("Camera");
    ComponentRegistry::Register<SpriteRenderer>("SpriteRenderer");
    ComponentRegistry::Register<LineRenderer>("LineRenderer");
    ComponentRegistry::Register<MusicSource>("MusicSource");
    RegisterUIComponents();
}

}  // namespace Platform
