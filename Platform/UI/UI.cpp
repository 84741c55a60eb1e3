/*
 * Finds the interface object under a screen point by walking the canvases in the order they are
 * drawn, and finds an object's centre on the screen.
 */
#include "Platform/UI/UI.h"

#include "Platform/Core/GameObject.h"
#include "Platform/Core/Input.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/CanvasWalk.h"
#include "Platform/UI/Graphic.h"
#include "Platform/UI/RectTransform.h"

namespace Platform {
namespace {

class RaycastVisitor : public UIVisitor {
public:
    explicit RaycastVisitor(Vector2 point) : point_(point) {}

    void VisitGraphic(Graphic& graphic, const UINode& node) override {
        if (!graphic.raycastTarget || node.object.layer == UI::IgnoreRaycastLayer) {
            return;
        }
        // The clip is compared with the untransformed point, so it is in screen pixels, unlike
        // node.rect below.
        if (node.clip && !node.clip->Contains(point_)) {
            return;
        }
        // A transform without an inverse, such as a scale of 0, cannot be hit.
        std::optional<Affine2D> localFromScreen = node.screenFromLocal.Inverse();
        if (localFromScreen && graphic.HitsLocalPoint(localFromScreen->Apply(point_), node.rect)) {
            hit = &node.object;  // later graphics are drawn above earlier ones
        }
    }

    GameObject* hit = nullptr;

private:
    Vector2 point_;
};

}  // namespace

GameObject* UI::Raycast(Vector2 screenPixel) {
    // One visitor serves all canvases, so a hit in a later canvas replaces one from an earlier
    // canvas.
    RaycastVisitor visitor(screenPixel);
    for (Canvas* canvas : Canvas::RootCanvasesInDrawOrder()) {
        WalkCanvas(*canvas, visitor);
    }
    return visitor.hit;
}

bool UI::PointerOverUI() {
    return Raycast(Input::mousePosition()) != nullptr;
}

Vector2 UI::ScreenCentre(GameObject& object) {
    if (auto* rect = object.GetComponent<RectTransform>()) {
        return rect->ScreenFromLocal().Apply(rect->rect().center());
    }
    // Objects without a RectTransform are placed by their world x and y; z is ignored.
    const Vector3 world = object.transform().position();
    return Canvas::ScreenFromWorld().Apply({world.x, world.y});
}

}  // namespace Platform
