/*
 * Turns the "PerformTransition" message, whose argument is ignored, into a load of the scene held
 * in a field that Fields offers to its visitor as "scene".
 */
#include "Games/Tessel/Scripts/Scene/SceneTransitionManager.h"

#include "Games/Tessel/Scripts/Scene/SceneTransitionAnimation.h"
#include "Platform/Core/FieldVisitor.h"

namespace TesselGame {

SceneTransitionManager::SceneTransitionManager() {
    RegisterMessage("PerformTransition", [this](const std::string&) { PerformTransition(); });
}

void SceneTransitionManager::PerformTransition() {
    SceneTransitionAnimation::LoadLevel(scene);
}

void SceneTransitionManager::Fields(Platform::FieldVisitor& visitor) {
    visitor.Field("scene", scene);
}

}  // namespace TesselGame
