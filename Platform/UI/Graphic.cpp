/*
 * Holds what graphics share: an alpha that can fade over time, the mixing of the drawn colour and
 * a rectangle hit test. SetAlpha and CrossFadeAlpha stop a running fade before they change
 * anything, so an old fade cannot overwrite the new value.
 */
#include "Platform/UI/Graphic.h"

#include <algorithm>

#include "Platform/Core/FieldVisitor.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Time.h"
#include "Platform/UI/RectTransform.h"

namespace Platform {

RectTransform& Graphic::rectTransform() {
    return RectTransform::Of(gameObject());
}

void Graphic::Awake() {
    RectTransform::Of(gameObject());
}

void Graphic::SetAlpha(float alpha) {
    StopCoroutine(fade_);
    drawnAlpha_ = Clamp01(alpha);
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    StopCoroutine(fade_);
    float target = Clamp01(alpha);
    // Zero, negative and NaN durations jump straight to the target.
    if (!(duration > 0.0f)) {
        drawnAlpha_ = target;
        return;
    }
    fade_ = StartCoroutine(Fade(drawnAlpha_, target, duration, ignoreTimeScale));
}

Routine Graphic::Fade(float from, float to, float duration, bool ignoreTimeScale) {
    float elapsed = 0.0f;
    while (elapsed < duration) {
        co_await NextFrame{};
        elapsed += ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
        // The cap at 1 makes a long last frame end on the target. Fading from 1 to 0 over 0.5
        // seconds, 0.25 seconds in gives 0.5.
        drawnAlpha_ = from + (to - from) * std::min(elapsed / duration, 1.0f);
    }
}

bool Graphic::HitsLocalPoint(Vector2 local, Rect rect) {
    return rect.Contains(local);
}

Color Graphic::DrawnColor(float groupAlpha) const {
    return {color.r * stateTint_.r, color.g * stateTint_.g, color.b * stateTint_.b,
            color.a * stateTint_.a * drawnAlpha_ * groupAlpha};
}

void Graphic::Fields(FieldVisitor& visitor) {
    visitor.Field("color", color);
    visitor.Field("raycastTarget", raycastTarget);
    visitor.Field("enabled", enabled);
}

}  // namespace Platform
