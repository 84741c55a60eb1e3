#include "Platform/Render/WorldPass.h"

#include <algorithm>
#include <tuple>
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

// Where a drawable stands in a depth-first walk: the active scene before the objects kept
// across loads, then the sibling indices from the top-level object down, then its place among
// its object's components, which come before the object's children.
std::vector<int> HierarchyKey(const Component& component) {
    const GameObject& object = component.gameObject();
    const auto& components = object.components();
    std::vector<int> key;  // built from the end
    for (std::size_t i = 0; i < components.size(); ++i) {
        if (components[i].get() == &component) {
            key.push_back(static_cast<int>(i));
        }
    }
    key.push_back(0);  // below every child, whose indices count from 1
    const Transform* at = &object.transform();
    for (; at->parent() != nullptr; at = at->parent()) {
        key.push_back(at->GetSiblingIndex() + 1);
    }
    key.push_back(at->GetSiblingIndex() + 1);
    key.push_back(at->gameObject().scene() == &SceneManager::activeScene() ? 0 : 1);
    std::reverse(key.begin(), key.end());
    return key;
}

struct Placed {
    int order;
    std::vector<int> hierarchy;
    const WorldDrawable* drawable;
};

void DrawWorld(Renderer& renderer) {
    const Camera* camera = Camera::main();
    if (camera == nullptr) {
        return;
    }
    std::vector<Placed> placed;
    for (const WorldDrawable* drawable : WorldDrawable::All()) {
        const auto* component = dynamic_cast<const Component*>(drawable);
        if (component == nullptr || !component->enabled) {
            continue;
        }
        const GameObject& object = component->gameObject();
        if (!object.activeInHierarchy() || object.destroyRequested()) {
            continue;
        }
        placed.push_back({drawable->drawingOrder(), HierarchyKey(*component), drawable});
    }
    std::sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) {
        return std::tie(a.order, a.hierarchy) < std::tie(b.order, b.hierarchy);
    });
    for (const Placed& item : placed) {
        item.drawable->Draw(renderer, *camera);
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
