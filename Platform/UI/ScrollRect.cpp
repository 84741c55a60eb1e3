/*
 * Drags, glides and springs a content rectangle inside a viewport. The pointer handlers move the
 * content at once or change velocity; Update carries that velocity on, or pulls the content back
 * to an edge, while no drag is going on. Distances are measured in the viewport's frame:
 * ClampOffset turns the gap between content and view into a correction, and MoveContent converts
 * such a distance to the frame of anchoredPosition. dragging_ decides whether OnDrag or SettleAxis
 * places the content.
 */
#include "Platform/UI/ScrollRect.h"

#include <cmath>

#include "Platform/Core/FieldVisitor.h"
#include "Platform/Core/FrameLoop.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Time.h"
#include "Platform/UI/RectMask.h"
#include "Platform/UI/RectTransform.h"

namespace Platform {
namespace {

// Below this speed (canvas units per second) gliding stops.
constexpr float RestingSpeed = 1.0f;
// Closer than this (canvas units) to an edge, the content is put on it: the spring's last
// creep would redraw the screen for nothing.
constexpr float SnapDistance = 0.5f;
// Smaller offsets are rounding, not a content outside its edges.
constexpr float EdgeTolerance = 0.01f;

// far picks the edge with the larger coordinate, right or top, as y points up. The near edge on y
// is therefore the bottom here, while ClampOffset treats the top as near.
float Axis(Rect r, int axis, bool far) {
    if (axis == 0) {
        return far ? r.xMax() : r.x;
    }
    return far ? r.yMax() : r.y;
}

float Size(Rect r, int axis) {
    return axis == 0 ? r.width : r.height;
}

Vector2 OnAxis(int axis, float amount) {
    return axis == 0 ? Vector2{amount, 0.0f} : Vector2{0.0f, amount};
}

}  // namespace

// Without a viewport the object's own rectangle is the view, so measuring code asks here rather
// than reading the field.
RectTransform* ScrollRect::View() {
    return viewport ? viewport.get() : &RectTransform::Of(gameObject());
}

void ScrollRect::Awake() {
    RectTransform* view = View();
    if (view->gameObject().GetComponent<RectMask>() == nullptr) {
        view->gameObject().AddComponent<RectMask>();
    }
}

// Takes the upright box around the four transformed corners, so a content scaled or turned against
// the view still has usable edges. content must be set; callers check that first.
Rect ScrollRect::ContentBounds() {
    std::array<Vector3, 4> corners = content->GetWorldCorners();
    Transform& viewPlace = View()->transform();
    Vector2 first = viewPlace.InverseTransformPoint({corners[0].x, corners[0].y});
    float minX = first.x, maxX = first.x, minY = first.y, maxY = first.y;
    for (const Vector3& corner : corners) {
        Vector2 p = viewPlace.InverseTransformPoint({corner.x, corner.y});
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

void ScrollRect::MoveContent(Vector2 byInView) {
    if (byInView == Vector2{}) {
        return;
    }
    Vector2 delta = byInView;
    if (Transform* parent = content->transform().parent()) {
        // The distance goes from view to world to parent as a vector, without translation. With a
        // parent scaled by 2 and an unscaled view, 10 units become 5.
        std::optional<Affine2D> parentFromWorld = parent->localToWorldMatrix().Inverse();
        // A parent scaled to zero has no inverse; the content then stays put.
        if (!parentFromWorld) {
            return;
        }
        delta = (*parentFromWorld * View()->transform().localToWorldMatrix()).ApplyVector(byInView);
    }
    content->SetAnchoredPosition(content->anchoredPosition() + delta);
}

Vector2 ScrollRect::ClampOffset() {
    Rect c = ContentBounds();
    Rect v = View()->rect();
    Vector2 offset;
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? horizontal : vertical)) {
            continue;
        }
        float amount = 0.0f;
        // The near edge on x is the left one, on y the top one.
        bool smaller = Size(c, axis) <= Size(v, axis);
        if (axis == 0) {
            if (smaller || Axis(c, 0, false) > Axis(v, 0, false)) {
                amount = Axis(v, 0, false) - Axis(c, 0, false);
            } else if (Axis(c, 0, true) < Axis(v, 0, true)) {
                amount = Axis(v, 0, true) - Axis(c, 0, true);
            }
        } else {
            // With the view from 0 to 100 and a content 300 tall, a top at 80 gives 20 upwards,
            // while a top at 150 leaves both edges covered and gives 0. A content 60 tall is sent
            // to the top at 100 wherever it lies.
            if (smaller || Axis(c, 1, true) < Axis(v, 1, true)) {
                amount = Axis(v, 1, true) - Axis(c, 1, true);
            } else if (Axis(c, 1, false) > Axis(v, 1, false)) {
                amount = Axis(v, 1, false) - Axis(c, 1, false);
            }
        }
        // SettleAxis compares the offset with exactly 0, so a rounding remainder let through here
        // would end a glide instead of letting it run on.
        if (std::abs(amount) > EdgeTolerance) {
            offset = offset + OnAxis(axis, amount);
        }
    }
    return offset;
}

void ScrollRect::OnBeginDrag(PointerEventData& event) {
    if (!content) {
        return;
    }
    // From where the finger went down, so the content stays under it from the first move on.
    std::optional<Vector2> pointer = View()->ScreenPointToLocalPoint(event.pressPosition);
    // A point that cannot be mapped into the view starts no drag.
    if (!pointer) {
        return;
    }
    dragging_ = true;
    velocity = {};
    dragStartPointer_ = *pointer;
    dragStartContent_ = content->anchoredPosition();
}

void ScrollRect::OnDrag(PointerEventData& event) {
    if (!dragging_ || !content) {
        return;
    }
    std::optional<Vector2> pointer = View()->ScreenPointToLocalPoint(event.position);
    if (!pointer) {
        return;
    }
    Vector2 moved = *pointer - dragStartPointer_;
    moved = {horizontal ? moved.x : 0.0f, vertical ? moved.y : 0.0f};
    // The content follows the pointer from where it was when the drag began; past an edge it
    // gives way less and less.
    content->SetAnchoredPosition(dragStartContent_);
    // Starting again from the saved position makes the result depend on the pointer's total
    // travel; moving on from the last position would apply the rubber band anew at each event.
    MoveContent(moved);
    Vector2 offset = ClampOffset();
    // The whole offset would put the content on the edge; holding back the band's part leaves it
    // that far outside. With elasticity 0 the band is zero and the content stops at the edge.
    MoveContent(offset - RubberBand(offset));
}

// velocity stays as Update last measured it, which lets the content glide on after release.
void ScrollRect::OnEndDrag(PointerEventData&) {
    dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& event) {
    if (!content) {
        return;
    }
    // A wheel turned away from the player shows what lies above (or, sideways, to the left).
    // Each step adds the speed that glides the content one step's distance.
    float distance = event.scrollDelta * scrollSensitivity;
    // The wheel moves one axis only, and vertical wins when both are on.
    Vector2 move = vertical ? Vector2{0.0f, -distance} : Vector2{distance, 0.0f};
    if (!inertia) {
        MoveContent(move);
        MoveContent(ClampOffset());
        return;
    }
    // A speed v that decays this way covers about v / -ln(rate) in all. At 0.135 the factor is
    // about 2, so 100 units add about 200 units per second, and quick steps add up.
    velocity = velocity + move * -std::log(decelerationRate);
}

Vector2 ScrollRect::RubberBand(Vector2 offset) {
    Rect v = View()->rect();
    Vector2 band;
    for (int axis = 0; axis < 2; ++axis) {
        float over = axis == 0 ? offset.x : offset.y;
        float size = Size(v, axis);
        if (over == 0.0f || size <= 0.0f || elasticity <= 0.0f) {
            continue;
        }
        // Grows towards the view's size but ever more slowly. In a view 200 tall, 100 units past
        // the edge give (1 - 1 / 1.275) * 200, about 43.
        float given = (1.0f - 1.0f / (std::abs(over) * 0.55f / size + 1.0f)) * size;
        band = band + OnAxis(axis, over > 0.0f ? given : -given);
    }
    return band;
}

void ScrollRect::SettleAxis(int axis, float offset, float dt) {
    float& speed = axis == 0 ? velocity.x : velocity.y;
    if (offset == 0.0f) {
        if (!inertia) {
            speed = 0.0f;
            return;
        }
        Vector2 position = content->anchoredPosition();
        (axis == 0 ? position.x : position.y) += speed * dt;
        content->SetAnchoredPosition(position);
        // The power of dt makes the loss per second the same at any frame rate.
        speed *= std::pow(decelerationRate, dt);
        // Decay by a factor only creeps towards zero, and Update would go on asking for frames.
        if (std::abs(speed) < RestingSpeed) {
            speed = 0.0f;
        }
        return;
    }
    if (elasticity <= 0.0f || std::abs(offset) < SnapDistance) {
        speed = 0.0f;
        MoveContent(OnAxis(axis, offset));
        return;
    }
    // A critically damped spring towards the edge: what the content still glides is turned
    // round smoothly, and it comes to rest on the edge without overshooting it.
    float omega = 2.0f / elasticity;
    float x = omega * dt;
    // Approximates exp(-x) and stays between 0 and 1 for every positive x, so a long frame cannot
    // make the spring grow.
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = -offset;
    float pull = (speed + omega * change) * dt;
    speed = (speed - omega * pull) * decay;
    float remaining = (change + pull) * decay;
    // For example, offset 50, speed 0, elasticity 0.1 and dt 0.02 give x 0.4, decay 0.67, pull -20
    // and remaining -46.9: the content moves 3.1 towards the edge and leaves with speed 268.
    MoveContent(OnAxis(axis, -change + remaining));
}

void ScrollRect::Update() {
    if (!content) {
        return;
    }
    // Unscaled time keeps scrolling alive while the game's time is slowed or stopped.
    float dt = Time::unscaledDeltaTime();
    if (!dragging_) {
        if (dt <= 0.0f) {
            return;
        }
        Vector2 offset = ClampOffset();
        for (int axis = 0; axis < 2; ++axis) {
            if (axis == 0 ? horizontal : vertical) {
                SettleAxis(axis, axis == 0 ? offset.x : offset.y, dt);
            }
        }
        // Gliding on, or pulled back to an edge, the content moves again at the next frame.
        const Vector2 left = ClampOffset();
        if ((horizontal && (velocity.x != 0.0f || left.x != 0.0f)) ||
            (vertical && (velocity.y != 0.0f || left.y != 0.0f))) {
            FrameLoop::StepWithin();
        }
    } else if (inertia && dt > 0.0f) {
        Vector2 followed = (content->anchoredPosition() - previousContentPosition_) * (1.0f / dt);
        // Smooths the measured speed so that one jerky frame does not decide the glide: a frame of
        // 0.02 s takes over a fifth of the difference, one of 0.1 s or more all of it.
        float blend = std::min(1.0f, dt * 10.0f);
        velocity = velocity + (followed - velocity) * blend;
    }
    previousContentPosition_ = content->anchoredPosition();
}

void ScrollRect::CentreOn(RectTransform& target) {
    if (!content) {
        return;
    }
    Rect v = View()->rect();
    std::array<Vector3, 4> corners = target.GetWorldCorners();
    Vector2 centre = View()->transform().InverseTransformPoint(
        {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f});
    Vector2 move = v.center() - centre;
    MoveContent({horizontal ? move.x : 0.0f, vertical ? move.y : 0.0f});
    // Centring a target near the content's start or end can pull an edge into the view; this puts
    // it back at once, without the spring.
    MoveContent(ClampOffset());
    velocity = {};
}

float ScrollRect::NormalizedPosition(int axis) {
    if (!content) {
        return 0.0f;
    }
    Rect c = ContentBounds();
    Rect v = View()->rect();
    float spare = Size(c, axis) - Size(v, axis);
    // Nothing can scroll here, and dividing by spare would fail at 0, so the answer is just which
    // side the content's near edge lies on.
    if (spare <= 0.0f) {
        return Axis(v, axis, false) > Axis(c, axis, false) ? 1.0f : 0.0f;
    }
    return (Axis(v, axis, false) - Axis(c, axis, false)) / spare;
}

void ScrollRect::SetNormalizedPosition(int axis, float position) {
    if (!content || std::isnan(position)) {
        return;
    }
    Rect c = ContentBounds();
    Rect v = View()->rect();
    float spare = Size(c, axis) - Size(v, axis);
    if (spare <= 0.0f) {
        return;
    }
    // The reverse of NormalizedPosition. With the view from 0 to 100 and a content of 300, spare
    // is 200 and 0.25 puts the near edge at -50, which reads back as 50 / 200.
    float wantedNear = Axis(v, axis, false) - Clamp01(position) * spare;
    MoveContent(OnAxis(axis, wantedNear - Axis(c, axis, false)));
    velocity = {};
}

float ScrollRect::verticalNormalizedPosition() {
    return NormalizedPosition(1);
}

void ScrollRect::SetVerticalNormalizedPosition(float position) {
    SetNormalizedPosition(1, position);
}

float ScrollRect::horizontalNormalizedPosition() {
    return NormalizedPosition(0);
}

void ScrollRect::SetHorizontalNormalizedPosition(float position) {
    SetNormalizedPosition(0, position);
}

void ScrollRect::Fields(FieldVisitor& visitor) {
    visitor.Field("content", content);
    visitor.Field("viewport", viewport);
    visitor.Field("horizontal", horizontal);
    visitor.Field("vertical", vertical);
    visitor.Field("inertia", inertia);
    visitor.Field("decelerationRate", decelerationRate);
    visitor.Field("scrollSensitivity", scrollSensitivity);
}

}  // namespace Platform
