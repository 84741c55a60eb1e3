#pragma once

#include "Platform/Base/Math.h"
#include "Platform/Core/ObjectRef.h"

namespace Platform {

class GameObject;

// One pointer's press as the event system sees it; positions in screen pixels, origin bottom
// left.
struct PointerEventData {
    Vector2 position;
    Vector2 pressPosition;
    Vector2 delta;             // since the previous event of this press
    float scrollDelta = 0.0f;  // wheel steps, positive away from the user
    bool dragging = false;
    ObjectRef<GameObject> pointerPress;  // the object that took the press
    ObjectRef<GameObject> pointerDrag;   // the object that takes the drag
    ObjectRef<GameObject> hit;           // the topmost UI object under the pointer
};

// A component takes pointer events by deriving from these. The event system gives each event
// to the first object, from the one under the pointer up through its parents, with an enabled
// component that takes it.
class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& event) = 0;
};

// The object that took the press, when the pointer is released (wherever it is then), or when
// the press turns into a drag of another object.
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& event) = 0;
};

// Pressed and released on the same object without becoming a drag.
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& event) = 0;
};

class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& event) {}
    virtual void OnDrag(PointerEventData& event) = 0;
    virtual void OnEndDrag(PointerEventData& event) {}
};

class ScrollHandler {
public:
    virtual ~ScrollHandler() = default;
    virtual void OnScroll(PointerEventData& event) = 0;
};

}  // namespace Platform
