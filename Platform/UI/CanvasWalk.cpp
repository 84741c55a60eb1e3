#include "Platform/UI/CanvasWalk.h"

#include <algorithm>

#include "Platform/Core/GameObject.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Graphic.h"
#include "Platform/UI/RectMask.h"
#include "Platform/UI/RectTransform.h"

namespace Platform {
namespace {

Rect ScreenBounds(const Affine2D& screenFromLocal, Rect local) {
    Vector2 corners[4] = {screenFromLocal.Apply({local.x, local.y}),
                          screenFromLocal.Apply({local.xMax(), local.y}),
                          screenFromLocal.Apply({local.xMax(), local.yMax()}),
                          screenFromLocal.Apply({local.x, local.yMax()})};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vector2& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

Rect Intersect(Rect a, Rect b) {
    float x = std::max(a.x, b.x);
    float y = std::max(a.y, b.y);
    float xMax = std::min(a.xMax(), b.xMax());
    float yMax = std::min(a.yMax(), b.yMax());
    return {x, y, std::max(0.0f, xMax - x), std::max(0.0f, yMax - y)};
}

class Walker {
public:
    Walker(UIVisitor& visitor, float pixelScale, Affine2D screenFromWorld)
        : visitor_(visitor), pixelScale_(pixelScale), screenFromWorld_(screenFromWorld) {}

    void Visit(GameObject& object, float alpha, const std::optional<Rect>& clip) {
        if (!object.activeSelf() || object.destroyRequested()) {
            return;
        }
        RectTransform* rectTransform = object.GetComponent<RectTransform>();
        if (rectTransform != nullptr) {
            rectTransform->ApplyLayout();
        }
        if (const CanvasGroup* group = object.GetComponent<CanvasGroup>()) {
            alpha *= Clamp01(group->alpha);
        }
        UINode node{object, screenFromWorld_ * object.transform().localToWorldMatrix(), alpha, clip,
                    pixelScale_};
        for (Graphic* graphic : object.GetComponents<Graphic>()) {
            if (graphic->enabled) {
                visitor_.VisitGraphic(*graphic, node);
            }
        }

        std::optional<Rect> childClip = clip;
        bool masks = rectTransform != nullptr && object.GetComponent<RectMask>() != nullptr;
        if (masks) {
            Rect bounds = ScreenBounds(node.screenFromLocal, rectTransform->rect());
            childClip = clip ? Intersect(*clip, bounds) : bounds;
            visitor_.EnterClip(*childClip);
        }
        const Transform& place = object.transform();
        for (int i = 0; i < place.childCount(); ++i) {
            Visit(place.GetChild(i)->gameObject(), alpha, childClip);
        }
        if (masks) {
            visitor_.LeaveClip();
        }
    }

private:
    UIVisitor& visitor_;
    float pixelScale_;
    Affine2D screenFromWorld_;
};

}  // namespace

void WalkCanvas(Canvas& canvas, UIVisitor& visitor) {
    canvas.Refresh();
    Walker walker(visitor, canvas.scaleFactor(), Canvas::ScreenFromWorld());
    walker.Visit(canvas.gameObject(), 1.0f, std::nullopt);
}

}  // namespace Platform
