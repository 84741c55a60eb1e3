#pragma once

#include <functional>

#include "Platform/Base/Math.h"
#include "Platform/Core/Behaviour.h"
#include "Platform/Core/ObjectRef.h"
#include "Platform/UI/PointerEvents.h"

namespace Platform {

class Graphic;

// What buttons, toggles and sliders share: whether the player may use them, and the tint of
// their target graphic that shows it (darker while pressed, greyed and faded when not
// interactable).
class Selectable : public Behaviour, public PointerDownHandler, public PointerUpHandler {
public:
    bool interactable = true;
    // The graphic that shows the state; the object's own graphic when the layout names none.
    ObjectRef<Graphic> targetGraphic;
    Color normalColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    bool isPressed() const { return pressed_; }

    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;
    void Awake() override;
    // Follows `interactable`, which code may change at any time.
    void Update() override;
    void Fields(FieldVisitor& visitor) override;

    // What every click of an interactable button or toggle does besides its own action (a game
    // gives it its click sound); nothing until set, and an empty function clears it.
    static void SetClickFeedback(std::function<void()> feedback);

protected:
    void ShowState();
    // Called by a button or toggle that acts on a click, before it acts.
    static void GiveClickFeedback();

private:
    bool pressed_ = false;
};

}  // namespace Platform
