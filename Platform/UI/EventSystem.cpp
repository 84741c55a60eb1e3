/*
 * Turns one pointer's press, movement, release and wheel into handler calls on UI objects. Update
 * on the current system runs Press, Move, Release and Scroll in that order, and a press lives in
 * event_, pressed_ and eligibleForClick_ until it is released. Targets are found by raycast and a
 * climb to the nearest object with a matching handler, and Send delivers the calls. Tap plays a
 * whole click on an event of its own and leaves the stored press alone.
 */
#include "Platform/UI/EventSystem.h"

#include "Platform/Core/FieldVisitor.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Input.h"
#include "Platform/Core/Screen.h"
#include "Platform/Core/StepGuard.h"
#include "Platform/UI/UI.h"

namespace Platform {
namespace {

ObjectRef<EventSystem>& Current() {
    static ObjectRef<EventSystem> current;
    return current;
}

// The first object from `from` up through its parents with an enabled component of kind H.
template <class H>
GameObject* FindHandlerObject(GameObject* from) {
    for (Transform* at = from != nullptr ? &from->transform() : nullptr; at != nullptr;
         at = at->parent()) {
        for (const auto& component : at->gameObject().components()) {
            if (component->enabled && dynamic_cast<H*>(component.get()) != nullptr) {
                return &at->gameObject();
            }
        }
    }
    return nullptr;
}

// Gives the event to every enabled component of kind H on the object, each guarded.
template <class H, class Call>
void Send(GameObject* object, PointerEventData& event, Call call) {
    if (object == nullptr) {
        return;
    }
    // Collected before any call, because a handler that adds or removes a component would upset a
    // loop over components().
    std::vector<H*> handlers;
    for (const auto& component : object->components()) {
        if (auto* handler = dynamic_cast<H*>(component.get()); handler && component->enabled) {
            handlers.push_back(handler);
        }
    }
    ObjectRef<GameObject> alive(object);
    for (H* handler : handlers) {
        // A handler may destroy the object, and the remaining handlers with it, so this is asked
        // again before each call.
        if (!alive) {
            return;
        }
        RunStep("pointer event", object->name, [&] { call(*handler, event); });
    }
}

}  // namespace

EventSystem* EventSystem::current() {
    EventSystem* system = Current().get();
    // A system already marked for destruction counts as none, so EnsureExists can make another and
    // its Awake can take over at once.
    return system != nullptr && !system->gameObject().destroyRequested() ? system : nullptr;
}

void EventSystem::EnsureExists() {
    if (current() == nullptr) {
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    }
}

void EventSystem::Awake() {
    if (current() == nullptr) {
        Current() = this;
    }
}

void EventSystem::OnDestroy() {
    // A system whose place has been taken by a successor must not clear the successor's entry.
    if (Current().get() == this) {
        Current().reset();
    }
}

void EventSystem::Update() {
    // Further systems stay idle; otherwise one press would be sent once by each of them.
    if (current() != this) {
        return;
    }
    Vector2 position = Input::mousePosition();
    if (Input::GetMouseButtonDown(0)) {
        Press(position);
    }
    // Runs before the release, so a quick flick past the threshold becomes a drag in its last
    // frame instead of a click.
    if (pressed_) {
        Move(position);
    }
    // A button no longer held also ends the press, so a release that was never reported does not
    // leave it stuck.
    if (pressed_ && (Input::GetMouseButtonUp(0) || !Input::GetMouseButton(0))) {
        Release(position);
    }
    if (float steps = Input::mouseScrollDelta(); steps != 0.0f) {
        Scroll(position, steps);
    }
}

void EventSystem::Press(Vector2 position) {
    // A press still open is finished where it last was, since the next line wipes the event its
    // handlers are waiting on.
    if (pressed_) {
        Release(event_.position);
    }
    event_ = {};
    event_.position = event_.pressPosition = position;
    GameObject* hit = UI::Raycast(position);
    event_.hit = hit;
    GameObject* press = FindHandlerObject<PointerDownHandler>(hit);
    if (press != nullptr) {
        event_.pointerPress = press;
        Send<PointerDownHandler>(
            press, event_, [](PointerDownHandler& h, PointerEventData& e) { h.OnPointerDown(e); });
    } else {
        // With no press handler above the hit, the click handler is only remembered: it gets no
        // OnPointerDown, but Release can still click it.
        event_.pointerPress = FindHandlerObject<PointerClickHandler>(hit);
    }
    // Looked up apart from the press, so a button can take the press while a scroll view above it
    // takes the drag.
    event_.pointerDrag = FindHandlerObject<DragHandler>(hit);
    pressed_ = true;
    eligibleForClick_ = true;
}

void EventSystem::Move(Vector2 position) {
    event_.delta = position - event_.position;
    event_.position = position;
    // With the default 0.01 and a screen 1920 pixels high this is 19.2 pixels. Squares are
    // compared below, which saves a square root.
    float threshold = dragThreshold * static_cast<float>(Screen::height());
    if (!event_.dragging && event_.pointerDrag &&
        (position - event_.pressPosition).SqrMagnitude() >= threshold * threshold) {
        event_.dragging = true;
        Send<DragHandler>(event_.pointerDrag.get(), event_,
                          [](DragHandler& h, PointerEventData& e) { h.OnBeginDrag(e); });
        // A press that became a drag of something else is over for what took the press.
        if (!(event_.pointerPress == event_.pointerDrag)) {
            Send<PointerUpHandler>(
                event_.pointerPress.get(), event_,
                [](PointerUpHandler& h, PointerEventData& e) { h.OnPointerUp(e); });
            // Leaves Release without a press target, so it sends neither a second OnPointerUp nor
            // a click.
            event_.pointerPress.reset();
            eligibleForClick_ = false;
        }
    }
    // Also runs in the frame the drag begins, right after OnBeginDrag. A pointer at rest sends
    // nothing.
    if (event_.dragging && !(event_.delta == Vector2{})) {
        Send<DragHandler>(event_.pointerDrag.get(), event_,
                          [](DragHandler& h, PointerEventData& e) { h.OnDrag(e); });
    }
}

void EventSystem::Release(Vector2 position) {
    event_.position = position;
    GameObject* hit = UI::Raycast(position);
    event_.hit = hit;
    // Cleared before the handlers run, so one that calls Tap is not turned away for a press that
    // is already over.
    pressed_ = false;
    GameObject* press = event_.pointerPress.get();
    Send<PointerUpHandler>(press, event_,
                           [](PointerUpHandler& h, PointerEventData& e) { h.OnPointerUp(e); });
    // The release has to climb to the same object as the press: down on one button and up on
    // another clicks neither.
    if (eligibleForClick_ && press != nullptr &&
        FindHandlerObject<PointerClickHandler>(hit) == press) {
        Send<PointerClickHandler>(press, event_, [](PointerClickHandler& h, PointerEventData& e) {
            h.OnPointerClick(e);
        });
    }
    if (event_.dragging) {
        Send<DragHandler>(event_.pointerDrag.get(), event_,
                          [](DragHandler& h, PointerEventData& e) { h.OnEndDrag(e); });
    }
    event_.dragging = false;
    event_.pointerPress.reset();
    event_.pointerDrag.reset();
}

bool EventSystem::Tap(GameObject& object) {
    if (pressed_ || !object.activeInHierarchy()) {
        return false;
    }
    PointerEventData tap;
    tap.position = tap.pressPosition = UI::ScreenCentre(object);
    GameObject* hit = UI::Raycast(tap.position);
    // The hit may be a child, such as a label on a button, as long as the climb from it ends at
    // this very object.
    if (FindHandlerObject<PointerClickHandler>(hit) != &object) {
        return false;
    }
    tap.hit = hit;
    tap.pointerPress = &object;
    Send<PointerDownHandler>(
        &object, tap, [](PointerDownHandler& h, PointerEventData& e) { h.OnPointerDown(e); });
    Send<PointerUpHandler>(&object, tap,
                           [](PointerUpHandler& h, PointerEventData& e) { h.OnPointerUp(e); });
    Send<PointerClickHandler>(
        &object, tap, [](PointerClickHandler& h, PointerEventData& e) { h.OnPointerClick(e); });
    return true;
}

void EventSystem::Scroll(Vector2 position, float steps) {
    PointerEventData scroll;
    scroll.position = position;
    scroll.scrollDelta = steps;
    GameObject* hit = UI::Raycast(position);
    scroll.hit = hit;
    // With no scroll handler above the hit the target is null, and Send then does nothing.
    Send<ScrollHandler>(FindHandlerObject<ScrollHandler>(hit), scroll,
                        [](ScrollHandler& h, PointerEventData& e) { h.OnScroll(e); });
}

void EventSystem::Fields(FieldVisitor& visitor) {
    visitor.Field("dragThreshold", dragThreshold);
}

}  // namespace Platform
