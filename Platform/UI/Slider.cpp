/*
 * Keeps a value within a range, maps it to the anchors of a fill and a handle, and maps the
 * pointer back to a value. Changes from the pointer or from code pass through Set, which drops
 * those that alter nothing, updates the anchors and notifies if asked. Awake assigns value_
 * directly, since the starting value must be shown even when clamping leaves it as it was.
 */
#include "Platform/UI/Slider.h"

#include <algorithm>
#include <cmath>

#include "Platform/Core/FieldVisitor.h"
#include "Platform/Core/GameObject.h"
#include "Platform/UI/RectTransform.h"

namespace Platform {

float Slider::Clamped(float value) const {
    // The bounds may be given in reverse, and std::clamp requires low not to exceed high.
    float low = std::min(minValue, maxValue);
    float high = std::max(minValue, maxValue);
    float clamped = std::clamp(value, low, high);
    return wholeNumbers ? std::round(clamped) : clamped;
}

void Slider::SetValue(float value) {
    Set(value, true);
}

void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

void Slider::Set(float value, bool notify) {
    if (std::isnan(value)) {
        return;
    }
    float clamped = Clamped(value);
    if (clamped == value_) {
        return;
    }
    value_ = clamped;
    ShowValue();
    if (notify) {
        onValueChanged.Invoke(value_);
    }
}

float Slider::normalizedValue() const {
    if (maxValue == minValue) {
        return 0.0f;
    }
    // Works for a reversed range too: from 10 to 0, a value of 7 gives -3 / -10 = 0.3.
    return Clamp01((value_ - minValue) / (maxValue - minValue));
}

void Slider::SetNormalizedValue(float normalized) {
    SetValue(minValue + (maxValue - minValue) * Clamp01(normalized));
}

void Slider::OnPointerDown(PointerEventData& event) {
    Selectable::OnPointerDown(event);
    if (interactable) {
        SetFromPointer(event.position);
    }
}

void Slider::OnDrag(PointerEventData& event) {
    if (interactable) {
        SetFromPointer(event.position);
    }
}

void Slider::SetFromPointer(Vector2 screenPixel) {
    // The anchors ShowValue writes are fractions of the marker's parent, so the pointer is
    // measured in that same rectangle.
    RectTransform* marker = handleRect ? handleRect.get() : fillRect.get();
    Transform* trackParent = marker != nullptr ? marker->transform().parent() : nullptr;
    RectTransform* track =
        trackParent != nullptr ? trackParent->gameObject().GetComponent<RectTransform>() : nullptr;
    if (track == nullptr) {
        track = &RectTransform::Of(gameObject());
    }
    // Runs the layout from the canvas first, so it comes before rect() is read.
    std::optional<Vector2> local = track->ScreenPointToLocalPoint(screenPixel);
    Rect r = track->rect();
    if (!local || r.width <= 0.0f) {
        return;
    }
    // With r.x at -100 and a width of 200, a local x of -50 gives 0.25; a pointer beyond either
    // end is clamped to that end.
    SetNormalizedValue((local->x - r.x) / r.width);
}

void Slider::ShowValue() {
    float t = normalizedValue();
    if (RectTransform* fill = fillRect.get()) {
        fill->anchorMin.x = 0.0f;
        fill->anchorMax.x = t;
    }
    if (RectTransform* handle = handleRect.get()) {
        handle->anchorMin.x = t;
        handle->anchorMax.x = t;
    }
}

void Slider::Awake() {
    Selectable::Awake();
    // NaN counts as no value given, and the slider then starts from minValue.
    value_ = std::isnan(value_) ? Clamped(minValue) : Clamped(value_);
    ShowValue();
}

void Slider::Fields(FieldVisitor& visitor) {
    Selectable::Fields(visitor);
    visitor.Field("minValue", minValue);
    visitor.Field("maxValue", maxValue);
    visitor.Field("wholeNumbers", wholeNumbers);
    visitor.Field("value", value_);
    visitor.Field("fillRect", fillRect);
    visitor.Field("handleRect", handleRect);
}

}  // namespace Platform
