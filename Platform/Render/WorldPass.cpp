#include "Platform/Render/WorldPass.h"

#include <algorithm>
#include <vector>

#include "Platform/Core/Component.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Scene.h"
#include "Platform/Core/SceneManager.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/Renderer.h"
#include "Platform/Render/WorldDrawable.h"

namespace Platform {
namespace {

int installed = 0;

void CollectDrawables(const GameObject& object, std::vector<const WorldDrawable*>& out) {
    if (!object.activeSelf() || object.destroyRequested()) {
        return;
    }
    for (const auto& component : object.components()) {
        if (!component->enabled) {
            continue;
        }
        if (const auto* drawable = dynamic_cast<const WorldDrawable*>(component.get())) {
            out.push_back(drawable);
        }
    }
    const Transform& place = object.transform();
    for (int i = 0; i < place.childCount(); ++i) {
        CollectDrawables(place.GetChild(i)->gameObject(), out);
    }
}

void DrawWorld(Renderer& renderer) {
    const Camera* camera = Camera::main();
    if (camera == nullptr) {
        return;
    }
    std::vector<const WorldDrawable*> drawables;
    for (GameObject* root : SceneManager::activeScene().GetRootGameObjects()) {
        CollectDrawables(*root, drawables);
    }
    // Stable: equal orders keep the hierarchy order they were collected in.
    std::stable_sort(drawables.begin(), drawables.end(),
                     [](const WorldDrawable* a, const WorldDrawable* b) {
                         return a->drawingOrder() < b->drawingOrder();
                     });
    for (const WorldDrawable* drawable : drawables) {
        drawable->Draw(renderer, *camera);
    }
}

}  // namespace

void WorldPass::Install() {
    if (installed == 0) {
        installed = Renderer::AddPass(Renderer::WorldPassOrder, DrawWorld);
    }
}

void WorldPass::Uninstall() {
    if (installed != 0) {
        Renderer::RemovePass(installed);
        installed = 0;
    }
}

}  // namespace Platform
