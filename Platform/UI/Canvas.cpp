/*
 * Places root canvases over the main camera's view and lists them in drawing order. Waking
 * canvases enter one shared list, which RootCanvasesInDrawOrder filters and sorts; OnDestroy and
 * the destructor both take a canvas out again. Refresh combines scaleFactor, size and the camera's
 * pixels per world unit into a scale and position for the canvas object. ScreenFromWorld gives the
 * matching way back to pixels, so the two must keep the same camera and the same fallback.
 */
#include "Platform/UI/Canvas.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Platform/Core/FieldVisitor.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Scene.h"
#include "Platform/Core/SceneManager.h"
#include "Platform/Core/Screen.h"
#include "Platform/Render/Camera.h"
#include "Platform/UI/CanvasPass.h"
#include "Platform/UI/EventSystem.h"
#include "Platform/UI/RectTransform.h"

namespace Platform {
namespace {

// Built on first use. The entries are plain pointers, so a canvas has to leave the list before its
// memory goes.
std::vector<Canvas*>& Registered() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

// Sorts canvases of one sorting order by where they sit: the active scene before the objects
// kept across loads, then by the sibling indices from the top level down.
std::vector<int> HierarchyKey(const Canvas& canvas) {
    std::vector<int> key;
    for (const Transform* at = &canvas.transform(); at != nullptr; at = at->parent()) {
        key.push_back(at->GetSiblingIndex());
    }
    const Scene* scene = canvas.gameObject().scene();
    bool kept = scene != nullptr && scene->name() == SceneManager::PersistentSceneName;
    // Pushed last and so first after the reverse: sibling 2 under a top-level object at sibling 1
    // gives {0, 1, 2}, or {1, 1, 2} in the persistent scene.
    key.push_back(kept ? 1 : 0);
    std::reverse(key.begin(), key.end());
    return key;
}

}  // namespace

Canvas::~Canvas() {
    Unregister();
}

void Canvas::Awake() {
    RectTransform::Of(gameObject());
    Registered().push_back(this);
    CanvasPass::Install();
    EventSystem::EnsureExists();
}

void Canvas::OnDestroy() {
    Unregister();
}

void Canvas::Unregister() {
    // Erasing a pointer that is already gone does nothing, so OnDestroy and the destructor may
    // both come here.
    std::erase(Registered(), this);
}

bool Canvas::isRootCanvas() const {
    for (Transform* at = transform().parent(); at != nullptr; at = at->parent()) {
        if (at->gameObject().GetComponent<Canvas>() != nullptr) {
            return false;
        }
    }
    return true;
}

float Canvas::scaleFactor() const {
    // The negated test also catches NaN, which a plain "<= 0" would let through to the logarithm.
    if (!(referenceResolution.x > 0.0f) || !(referenceResolution.y > 0.0f)) {
        return 1.0f;
    }
    float match = Clamp01(matchWidthOrHeight);
    // Blending the logarithms makes opposite ratios cancel: with match 0.5, twice the reference
    // width and half its height give 1 and -1, so a scale of 1. Twice the width alone gives 2 to
    // the power 0.5, about 1.41.
    float logWidth = std::log2(static_cast<float>(Screen::width()) / referenceResolution.x);
    float logHeight = std::log2(static_cast<float>(Screen::height()) / referenceResolution.y);
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

Vector2 Canvas::size() const {
    float scale = scaleFactor();
    return {static_cast<float>(Screen::width()) / scale,
            static_cast<float>(Screen::height()) / scale};
}

Affine2D Canvas::ScreenFromWorld() {
    const Camera* camera = Camera::main();
    if (camera == nullptr) {
        return {};
    }
    // Puts the camera's position at the middle of the screen: at 100 pixels per unit, 1080 pixels
    // wide and camera x 2, the offset is 540 - 200 = 340, and world x 2 lands on 540.
    float perUnit = camera->PixelsPerWorldUnit();
    Vector3 centre = camera->transform().position();
    return {perUnit,
            0.0f,
            0.0f,
            perUnit,
            Screen::width() * 0.5f - centre.x * perUnit,
            Screen::height() * 0.5f - centre.y * perUnit};
}

void Canvas::Refresh() {
    if (!isRootCanvas()) {
        return;
    }
    const Camera* camera = Camera::main();
    float perUnit = camera != nullptr ? camera->PixelsPerWorldUnit() : 1.0f;
    // Without a camera one world unit is one pixel, so the middle of the view is half the screen
    // size.
    Vector3 centre = camera != nullptr ? camera->transform().position()
                                       : Vector3{Screen::width() * 0.5f, Screen::height() * 0.5f};
    float toWorld = scaleFactor() / perUnit;

    Transform& place = transform();
    Vector3 parentScale =
        place.parent() != nullptr ? place.parent()->lossyScale() : Vector3{1.0f, 1.0f, 1.0f};
    // Divides the parent's scale out so that the overall scale comes to toWorld. A parent
    // flattened to zero would divide by zero, so the local scale then stays as it was.
    if (parentScale.x != 0.0f && parentScale.y != 0.0f) {
        place.localScale = {toWorld / parentScale.x, toWorld / parentScale.y, 1.0f};
    }
    place.SetRotation(0.0f);
    Vector2 pivot = gameObject().GetComponent<RectTransform>() != nullptr
                        ? gameObject().GetComponent<RectTransform>()->pivot
                        : Vector2{0.5f, 0.5f};
    // The position set below is that of the pivot, not of the middle: with an extent 10 wide and
    // pivot x 0, the object stands 5 left of the view's centre.
    Vector2 extent = size() * toWorld;
    place.SetPosition({centre.x + (pivot.x - 0.5f) * extent.x,
                       centre.y + (pivot.y - 0.5f) * extent.y, place.position().z});
}

std::vector<Canvas*> Canvas::RootCanvasesInDrawOrder() {
    std::vector<std::pair<std::pair<int, std::vector<int>>, Canvas*>> keyed;
    for (Canvas* canvas : Registered()) {
        if (canvas->enabled && canvas->gameObject().activeInHierarchy() &&
            !canvas->gameObject().destroyRequested() && canvas->isRootCanvas()) {
            keyed.push_back({{canvas->sortingOrder, HierarchyKey(*canvas)}, canvas});
        }
    }
    std::sort(keyed.begin(), keyed.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Canvas*> ordered;
    for (auto& [key, canvas] : keyed) {
        ordered.push_back(canvas);
    }
    return ordered;
}

void Canvas::Fields(FieldVisitor& visitor) {
    visitor.Field("referenceResolution", referenceResolution);
    visitor.Field("matchWidthOrHeight", matchWidthOrHeight);
    visitor.Field("sortingOrder", sortingOrder);
}

}  // namespace Platform
