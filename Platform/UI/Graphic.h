#pragma once

#include "Platform/Base/Math.h"
#include "Platform/Core/Affine2D.h"
#include "Platform/Core/AlphaTarget.h"
#include "Platform/Core/Behaviour.h"

namespace Platform {

class Renderer;
class RectTransform;

// What a canvas hands a graphic to draw it.
struct UIDrawContext {
    Renderer& renderer;
    Rect rect;                 // the object's rectangle in its own frame
    Affine2D screenFromLocal;  // the graphic's own frame to screen pixels
    float alpha = 1.0f;        // of the canvas groups above it
    float pixelScale = 1.0f;   // screen pixels per canvas unit of its canvas
};

// Something a canvas draws in its object's rectangle: an image or a label. Its colour is the
// authored tint; on top of that the canvas draws it with an alpha of its own (alpha(), which
// CrossFadeAlpha and a tween's fade change) and the tint of a control's state (pressed,
// disabled). With raycastTarget it takes the pointer for the controls at or above it.
class Graphic : public Behaviour, public AlphaTarget {
public:
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    bool raycastTarget = true;

    RectTransform& rectTransform();

    float alpha() const override { return drawnAlpha_; }
    void SetAlpha(float alpha) override;
    // Fades alpha() from where it is to `alpha`, linearly over `duration` seconds of game time
    // (or of real time with ignoreTimeScale). A new fade replaces one still running.
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);

    // The tint a control shows its state with; white for none.
    void SetStateTint(Color tint) { stateTint_ = tint; }
    Color stateTint() const { return stateTint_; }

    virtual void Draw(const UIDrawContext& context) = 0;
    // Whether a point of the object's own frame takes the pointer: inside its rectangle.
    virtual bool HitsLocalPoint(Vector2 local, Rect rect);

    void Awake() override;
    void Fields(FieldVisitor& visitor) override;

protected:
    // color, times the state tint, with every alpha applied.
    Color DrawnColor(float groupAlpha) const;

private:
    Routine Fade(float from, float to, float duration, bool ignoreTimeScale);

    float drawnAlpha_ = 1.0f;
    Color stateTint_{1.0f, 1.0f, 1.0f, 1.0f};
    RoutineHandle fade_;
};

}  // namespace Platform
