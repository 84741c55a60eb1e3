#pragma once

#include "Platform/Core/Behaviour.h"
#include "Platform/Core/ObjectRef.h"
#include "Platform/UI/PointerEvents.h"

namespace Platform {

class Component;
class GameObject;

// Turns the frame's pointer (Platform::Input, the first button) into events on UI objects: the
// topmost object under a press takes it (UI::Raycast), a release on the same object clicks it,
// and a press that moves further than dragThreshold becomes a drag of the nearest object that
// takes drags (a scroll view, a slider), after which it no longer clicks. The wheel scrolls
// the object under the pointer.
//
// The first canvas to wake makes one (an object "EventSystem") when the scene has none.
class EventSystem : public Behaviour {
public:
    // How far the pointer moves before a press becomes a drag, as a share of the screen height.
    float dragThreshold = 0.01f;

    // The one that routes the pointer; null when there is none.
    static EventSystem* current();
    static void EnsureExists();

    // A tap at the centre of the object, as the pointer would make it, when the tap would
    // reach it: the press, the release and the click go to the object, which must be the one
    // that takes the click there. Answers false, and sends nothing, when something else lies
    // over its centre (a popup's backdrop, another control), it is out of sight, or the pointer
    // is holding a press.
    bool Tap(GameObject& object);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void Fields(FieldVisitor& visitor) override;

private:
    void Press(Vector2 position);
    void Move(Vector2 position);
    void Release(Vector2 position);
    void Scroll(Vector2 position, float steps);

    PointerEventData event_;
    bool pressed_ = false;
    bool eligibleForClick_ = false;
};

}  // namespace Platform
