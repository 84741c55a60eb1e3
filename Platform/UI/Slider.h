#pragma once

#include "Platform/Core/ObjectRef.h"
#include "Platform/UI/Selectable.h"
#include "Platform/UI/UIEvent.h"

namespace Platform {

class RectTransform;

// A value between minValue and maxValue that the player sets by pressing or dragging along the
// slider, left (minValue) to right. fillRect stretches from the left to the value and
// handleRect sits at it; both are laid out in their parent's rectangle, which is also the
// track the pointer is measured on (the slider's own rectangle without them).
class Slider : public Selectable, public DragHandler {
public:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    ObjectRef<RectTransform> fillRect;
    ObjectRef<RectTransform> handleRect;
    // Runs with the new value whenever the value changes, by the pointer or by SetValue.
    UIEvent<float> onValueChanged;

    float value() const { return value_; }
    // Kept inside the range (and whole with wholeNumbers); a value that is not a number is
    // ignored.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    // 0 at minValue, 1 at maxValue.
    float normalizedValue() const;
    void SetNormalizedValue(float normalized);

    void OnPointerDown(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void Awake() override;
    void Fields(FieldVisitor& visitor) override;

private:
    void Set(float value, bool notify);
    float Clamped(float value) const;
    void SetFromPointer(Vector2 screenPixel);
    void ShowValue();

    float value_ = 0.0f;
};

}  // namespace Platform
