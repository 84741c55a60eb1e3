/*
 * Turns anchors, pivot and size into a rectangle and a Transform.localPosition, and maps points
 * between that rectangle, the world and the screen. Sizes are worked out on demand by climbing the
 * parents, while positions are stored in the Transform by ApplyLayout and SetAnchoredPosition.
 * Both record what they wrote in written_, so a later difference shows that other code moved the
 * object. The world and screen queries run the layout down from the canvas first, so they have
 * side effects.
 */
#include "Platform/UI/RectTransform.h"

#include <cmath>
#include <limits>
#include <vector>

#include "Platform/Core/FieldVisitor.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Transform.h"
#include "Platform/UI/Canvas.h"

namespace Platform {

RectTransform& RectTransform::Of(GameObject& object) {
    if (auto* existing = object.GetComponent<RectTransform>()) {
        return *existing;
    }
    return *object.AddComponent<RectTransform>();
}

// The anchors span a box in the parent, and the pivot picks a point in it. With a parent rectangle
// at (-50, -100) sized 100 by 200, anchors (0, 1) and (1, 1) and pivot (0.5, 1), low is (-50,
// 100), high is (50, 100) and the result is (0, 100).
Vector2 RectTransform::AnchorReference(Rect parentRect, Vector2 anchorMin, Vector2 anchorMax,
                                       Vector2 pivot) {
    Vector2 low{parentRect.x + parentRect.width * anchorMin.x,
                parentRect.y + parentRect.height * anchorMin.y};
    Vector2 high{parentRect.x + parentRect.width * anchorMax.x,
                 parentRect.y + parentRect.height * anchorMax.y};
    return {low.x + (high.x - low.x) * pivot.x, low.y + (high.y - low.y) * pivot.y};
}

// A parent 400 wide, anchors 0 and 1 and a sizeDelta of -20 give a width of 380; pivot 0.5 then
// puts x at -190.
Rect RectTransform::LocalRect(Vector2 parentSize, Vector2 anchorMin, Vector2 anchorMax,
                              Vector2 pivot, Vector2 sizeDelta) {
    Vector2 size{parentSize.x * (anchorMax.x - anchorMin.x) + sizeDelta.x,
                 parentSize.y * (anchorMax.y - anchorMin.y) + sizeDelta.y};
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Rect RectTransform::parentRect() const {
    Transform* parent = transform().parent();
    if (parent == nullptr) {
        return {};
    }
    if (auto* parentRect = parent->gameObject().GetComponent<RectTransform>()) {
        return parentRect->rect();
    }
    return {};
}

// Climbs recursively through parentRect() and caches nothing, so the cost grows with the depth of
// the tree.
Rect RectTransform::rect() const {
    return RectIn(parentRect());
}

Rect RectTransform::RectIn(Rect parentRect) const {
    if (auto* canvas = gameObject().GetComponent<Canvas>();
        canvas != nullptr && canvas->isRootCanvas()) {
        Vector2 size = canvas->size();
        return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    }
    return LocalRect({parentRect.width, parentRect.height}, anchorMin, anchorMax, pivot, sizeDelta);
}

Vector2 RectTransform::anchoredPosition() const {
    const Vector3& local = transform().localPosition;
    // The stored offset holds until the Transform differs from written_. Before the first layout
    // there is nothing to compare with, so a given offset is taken as it is.
    if (anchored_ && (!laidOut_ || (local.x == written_.x && local.y == written_.y))) {
        return *anchored_;
    }
    Vector2 reference = AnchorReference(parentRect(), anchorMin, anchorMax, pivot);
    return {local.x - reference.x, local.y - reference.y};
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    anchored_ = position;
    Vector2 reference = AnchorReference(parentRect(), anchorMin, anchorMax, pivot);
    Vector3& local = transform().localPosition;
    local.x = reference.x + position.x;
    local.y = reference.y + position.y;
    written_ = {local.x, local.y};
    laidOut_ = true;
}

void RectTransform::ApplyLayout() {
    ApplyLayout(parentRect());
}

void RectTransform::ApplyLayout(Rect parentRect) {
    if (auto* canvas = gameObject().GetComponent<Canvas>();
        canvas != nullptr && canvas->isRootCanvas()) {
        return;  // the canvas places itself over the camera's view
    }
    Vector2 reference = AnchorReference(parentRect, anchorMin, anchorMax, pivot);
    Vector3& local = transform().localPosition;
    // An offset given but not yet laid out wins over localPosition; otherwise a position changed
    // since the last write is adopted. With reference y 100 and offset -20, 80 was written; if
    // code then sets 50, the offset becomes -50 and y stays at 50. The exact comparison works
    // because written_ copies the very floats stored.
    bool movedElsewhere =
        !anchored_ || (laidOut_ && (local.x != written_.x || local.y != written_.y));
    if (movedElsewhere) {
        anchored_ = Vector2{local.x - reference.x, local.y - reference.y};
    }
    local.x = reference.x + anchored_->x;
    local.y = reference.y + anchored_->y;
    written_ = {local.x, local.y};
    laidOut_ = true;
}

void RectTransform::ApplyLayoutFromCanvas() {
    std::vector<RectTransform*> chain;
    Canvas* canvas = nullptr;
    for (Transform* at = &transform(); at != nullptr; at = at->parent()) {
        GameObject& object = at->gameObject();
        if (auto* found = object.GetComponent<Canvas>()) {
            // Overwritten on the way up, so the outermost canvas remains.
            canvas = found;
        }
        if (auto* rectTransform = object.GetComponent<RectTransform>()) {
            chain.push_back(rectTransform);
        }
    }
    // Refreshed before any rectangle is computed, since a root canvas's rectangle comes from its
    // size().
    if (canvas != nullptr) {
        canvas->Refresh();
    }
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        (*it)->ApplyLayout();
    }
}

Canvas* RectTransform::rootCanvas() const {
    Canvas* outermost = nullptr;
    for (Transform* at = &transform(); at != nullptr; at = at->parent()) {
        if (auto* canvas = at->gameObject().GetComponent<Canvas>()) {
            outermost = canvas;
        }
    }
    return outermost;
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() {
    ApplyLayoutFromCanvas();
    Rect r = rect();
    const Transform& place = transform();
    float z = place.position().z;
    std::array<Vector2, 4> local = {Vector2{r.x, r.y}, Vector2{r.x, r.yMax()},
                                    Vector2{r.xMax(), r.yMax()}, Vector2{r.xMax(), r.y}};
    std::array<Vector3, 4> corners;
    for (int i = 0; i < 4; ++i) {
        Vector2 world = place.TransformPoint(local[i]);
        corners[i] = {world.x, world.y, z};
    }
    return corners;
}

Affine2D RectTransform::ScreenFromLocal() {
    ApplyLayoutFromCanvas();
    // The right-hand matrix applies first: local to world, then world to screen.
    return Canvas::ScreenFromWorld() * transform().localToWorldMatrix();
}

std::optional<Vector2> RectTransform::ScreenPointToLocalPoint(Vector2 screenPixel) {
    std::optional<Affine2D> localFromScreen = ScreenFromLocal().Inverse();
    if (!localFromScreen) {
        return std::nullopt;
    }
    return localFromScreen->Apply(screenPixel);
}

void RectTransform::Fields(FieldVisitor& visitor) {
    visitor.Field("anchorMin", anchorMin);
    visitor.Field("anchorMax", anchorMax);
    visitor.Field("pivot", pivot);
    visitor.Field("sizeDelta", sizeDelta);
    // Only a layout that names it places the object by its anchors; see the class comment.
    constexpr float unset = std::numeric_limits<float>::quiet_NaN();
    // NaN stands for an absent offset. Unless both components come back as numbers, anchored_
    // stays empty and the first layout derives it from localPosition.
    Vector2 given = anchored_.value_or(Vector2{unset, unset});
    visitor.Field("anchoredPosition", given);
    if (!std::isnan(given.x) && !std::isnan(given.y)) {
        anchored_ = given;
    }
}

}  // namespace Platform
