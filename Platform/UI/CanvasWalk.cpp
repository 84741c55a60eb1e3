/*
 * Lays out one canvas's tree and visits its enabled graphics in a single depth-first descent.
 * WalkCanvas refreshes the canvas, works out the screen transform above it and starts a Walker
 * there. At each object the Walker gathers what the components contribute, applies the layout,
 * composes the transform, visits the graphics and then recurses into the children with the
 * resulting rectangle, transform, alpha and clip. Clip and scroll notifications bracket that
 * recursion, so enters and leaves nest.
 */
#include "Platform/UI/CanvasWalk.h"

#include <algorithm>
#include <vector>

#include "Platform/Core/GameObject.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Graphic.h"
#include "Platform/UI/RectMask.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/ScrollRect.h"

namespace Platform {
namespace {

// Axis-aligned box around the transformed corners, so a turned mask clips to its bounds: at scale
// 1, a 100 by 100 square turned by 45 degrees gives about 141 by 141.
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

// Rectangles that lie apart give zero size, not a negative one: spans 0 to 10 and 20 to 30 give x
// 20 and width max(0, 10 - 20) = 0.
Rect Intersect(Rect a, Rect b) {
    float x = std::max(a.x, b.x);
    float y = std::max(a.y, b.y);
    float xMax = std::min(a.xMax(), b.xMax());
    float yMax = std::min(a.yMax(), b.yMax());
    return {x, y, std::max(0.0f, xMax - x), std::max(0.0f, yMax - y)};
}

class Walker {
public:
    Walker(UIVisitor& visitor, float pixelScale) : visitor_(visitor), pixelScale_(pixelScale) {}

    // parentRect and screenFromParent are the parent's, handed down so that a deep tree is laid
    // out in one pass instead of asking up the chain for every object.
    void Visit(GameObject& object, Rect parentRect, const Affine2D& screenFromParent, float alpha,
               const std::optional<Rect>& clip) {
        // The object's own flag is enough below the canvas, since an inactive parent has already
        // ended the descent.
        if (!object.activeSelf() || object.destroyRequested()) {
            return;
        }
        RectTransform* rectTransform = nullptr;
        const RectMask* mask = nullptr;
        graphics_.clear();
        for (const auto& component : object.components()) {
            Component* c = component.get();
            if (auto* asRect = dynamic_cast<RectTransform*>(c)) {
                rectTransform = asRect;
            } else if (auto* asGraphic = dynamic_cast<Graphic*>(c)) {
                if (asGraphic->enabled) {
                    graphics_.push_back(asGraphic);
                }
            } else if (auto* group = dynamic_cast<const CanvasGroup*>(c)) {
                // alpha is this call's own copy, so a group fades its object and the children but
                // not the siblings; 0.5 inside 0.5 gives 0.25.
                alpha *= Clamp01(group->alpha);
            } else if (auto* asMask = dynamic_cast<const RectMask*>(c)) {
                mask = asMask;
            } else if (auto* scroll = dynamic_cast<const ScrollRect*>(c)) {
                scrolledContent_ = scroll->content.get();
            }
        }
        Rect rect;
        if (rectTransform != nullptr) {
            // Layout writes localPosition, which the transform below reads, so it has to come
            // first.
            rectTransform->ApplyLayout(parentRect);
            rect = rectTransform->RectIn(parentRect);
        }
        const Transform& place = object.transform();
        Affine2D screenFromLocal =
            screenFromParent * Affine2D::TRS({place.localPosition.x, place.localPosition.y},
                                             place.localRotation,
                                             {place.localScale.x, place.localScale.y});
        // A ScrollRect met earlier in the walk left its content here; the match opens the scrolled
        // layer before the content's own graphics are visited.
        const bool scrolled = rectTransform != nullptr && rectTransform == scrolledContent_;
        if (scrolled) {
            scrolledContent_ = nullptr;
            visitor_.EnterScrolled(screenFromLocal.Apply({0.0f, 0.0f}));
        }
        UINode node{object, rect, screenFromLocal, alpha, clip, pixelScale_};
        // Visiting may run game code (a label's font error is logged), so work from a copy.
        std::vector<Graphic*> graphics = graphics_;
        for (Graphic* graphic : graphics) {
            visitor_.VisitGraphic(*graphic, node);
        }

        std::optional<Rect> childClip = clip;
        bool masks = rectTransform != nullptr && mask != nullptr;
        if (masks) {
            // The new clip starts after the mask object's own graphics, which keep the clip from
            // above; only the children are cut by it.
            Rect bounds = ScreenBounds(screenFromLocal, rect);
            childClip = clip ? Intersect(*clip, bounds) : bounds;
            visitor_.EnterClip(*childClip);
        }
        for (int i = 0; i < place.childCount(); ++i) {
            Visit(place.GetChild(i)->gameObject(), rect, screenFromLocal, alpha, childClip);
        }
        if (masks) {
            visitor_.LeaveClip();
        }
        if (scrolled) {
            visitor_.LeaveScrolled();
        }
    }

private:
    UIVisitor& visitor_;
    float pixelScale_;
    std::vector<Graphic*> graphics_;
    const RectTransform* scrolledContent_ = nullptr;  // of the scroll view being walked
};

}  // namespace

void WalkCanvas(Canvas& canvas, UIVisitor& visitor) {
    canvas.Refresh();
    // Visit applies the canvas's own local transform, so only what lies above the canvas goes in
    // here.
    const Transform* parent = canvas.transform().parent();
    Affine2D screenFromParent = Canvas::ScreenFromWorld();
    if (parent != nullptr) {
        screenFromParent = screenFromParent * parent->localToWorldMatrix();
    }
    Walker walker(visitor, canvas.scaleFactor());
    walker.Visit(canvas.gameObject(), {}, screenFromParent, 1.0f, std::nullopt);
}

}  // namespace Platform
