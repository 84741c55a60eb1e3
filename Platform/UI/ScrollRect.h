#pragma once

#include "Platform/Base/Math.h"
#include "Platform/Core/Behaviour.h"
#include "Platform/Core/ObjectRef.h"
#include "Platform/UI/PointerEvents.h"

namespace Platform {

class RectTransform;

// A view onto a content larger than itself: the player drags the content or turns the mouse
// wheel, and it keeps gliding with inertia. Its edges stop at the viewport's (a content smaller
// than the view keeps its top-left corner at the view's), elastically: dragged past an edge the
// content follows the pointer less and less, and let go it springs back. The viewport (the
// scroll view's own rectangle unless the layout names one) cuts off what lies outside it.
class ScrollRect : public Behaviour, public DragHandler, public ScrollHandler {
public:
    ObjectRef<RectTransform> content;
    ObjectRef<RectTransform> viewport;
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    // The share of its speed the content keeps after one second of gliding.
    float decelerationRate = 0.135f;
    // Canvas units the content moves for one wheel step (gliding there).
    float scrollSensitivity = 100.0f;
    // Seconds the content takes, about, to spring back inside an edge; 0 keeps it inside
    // always.
    float elasticity = 0.1f;
    // Of the content's anchoredPosition, canvas units per second.
    Vector2 velocity;

    // 0 with the content's bottom at the view's bottom, 1 with its top at the view's top.
    float verticalNormalizedPosition();
    void SetVerticalNormalizedPosition(float position);
    // 0 with the content's left edge at the view's, 1 with its right edge at the view's.
    float horizontalNormalizedPosition();
    void SetHorizontalNormalizedPosition(float position);
    // Scrolls at once so that the target (a part of the content) is in the middle of the view,
    // as far as the content's edges allow, and stops any glide.
    void CentreOn(RectTransform& target);

    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;
    void OnScroll(PointerEventData& event) override;
    void Awake() override;
    void Update() override;
    void Fields(FieldVisitor& visitor) override;

private:
    // The content's rectangle in the viewport's frame.
    Rect ContentBounds();
    RectTransform* View();
    // Moves the content by a distance in the viewport's frame.
    void MoveContent(Vector2 byInView);
    // How far the content must move (viewport frame) to be back inside the view.
    Vector2 ClampOffset();
    // The content's edges when dragged offset (view frame) beyond them: it gives way less the
    // further it is pulled.
    Vector2 RubberBand(Vector2 offset);
    // Springs an axis that lies outside an edge back inside, or lets it glide.
    void SettleAxis(int axis, float offset, float dt);
    float NormalizedPosition(int axis);
    void SetNormalizedPosition(int axis, float position);

    bool dragging_ = false;
    Vector2 dragStartPointer_;  // viewport frame
    Vector2 dragStartContent_;  // the content's anchoredPosition
    Vector2 previousContentPosition_;
};

}  // namespace Platform
