/*
 * Moves a focus between the controls of the group in charge and draws a ring over it. Each frame
 * Update drops the focus if the group has changed, Navigate turns the frame's keys into a tap or a
 * new focus, and PlaceRing comes last because it shows the result. Only the instance held by
 * Current() does this work; Ensure and Awake settle which one that is. Keys are taken as they are
 * read, so a key that is read here is used up even when nothing comes of it.
 */
#include "Platform/UI/KeyboardFocus.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "Platform/Core/GameObject.h"
#include "Platform/Core/Input.h"
#include "Platform/Render/Resources.h"
#include "Platform/Render/Sprite.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/EventSystem.h"
#include "Platform/UI/FocusGroup.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/ScrollRect.h"
#include "Platform/UI/Selectable.h"
#include "Platform/UI/UI.h"

namespace Platform {
namespace {

ObjectRef<KeyboardFocus>& Current() {
    static ObjectRef<KeyboardFocus> current;
    return current;
}

// The smallest upright rectangle around four points in any order, so a turned or mirrored
// rectangle still gives a width and height that are not negative.
Rect Bounds(const std::array<Vector2, 4>& corners) {
    float left = corners[0].x;
    float right = left;
    float bottom = corners[0].y;
    float top = bottom;
    for (Vector2 corner : corners) {
        left = std::min(left, corner.x);
        right = std::max(right, corner.x);
        bottom = std::min(bottom, corner.y);
        top = std::max(top, corner.y);
    }
    return {left, bottom, right - left, top - bottom};
}

Rect OnScreen(GameObject& object) {
    RectTransform& rect = RectTransform::Of(object);
    const Affine2D toScreen = rect.ScreenFromLocal();
    const Rect local = rect.rect();
    return Bounds({toScreen.Apply({local.x, local.y}), toScreen.Apply({local.x, local.yMax()}),
                   toScreen.Apply({local.xMax(), local.y}),
                   toScreen.Apply({local.xMax(), local.yMax()})});
}

Rect WorldOnScreen(Rect world) {
    const Affine2D toScreen = Canvas::ScreenFromWorld();
    return Bounds({toScreen.Apply({world.x, world.y}), toScreen.Apply({world.x, world.yMax()}),
                   toScreen.Apply({world.xMax(), world.y}),
                   toScreen.Apply({world.xMax(), world.yMax()})});
}

Vector2 Centre(Selectable& control) {
    return UI::ScreenCentre(control.gameObject());
}

// Top rows first, then left to right; centres within a few pixels count as one row.
bool ReadsBefore(Selectable* a, Selectable* b) {
    const Vector2 pa = Centre(*a);
    const Vector2 pb = Centre(*b);
    if (std::abs(pa.y - pb.y) > 4.0f) {
        return pa.y > pb.y;
    }
    return pa.x < pb.x;
}

// Without an event system the press is dropped.
void Press(GameObject& control) {
    if (EventSystem* events = EventSystem::current()) {
        events->Tap(control);
    }
}

// The search starts at the parent and stops at the first scroll view, so with nested views only
// the innermost one moves.
void ScrollIntoView(Selectable& control) {
    for (Transform* at = control.gameObject().transform().parent(); at != nullptr;
         at = at->parent()) {
        if (auto* scroll = at->gameObject().GetComponent<ScrollRect>()) {
            scroll->CentreOn(RectTransform::Of(control.gameObject()));
            return;
        }
    }
}

}  // namespace

KeyboardFocus& KeyboardFocus::Ensure() {
    KeyboardFocus* focus = Current().get();
    // An object already asked to go still answers through the reference, so it is replaced here.
    // The new one enters Current() through Awake.
    if (focus == nullptr || focus->gameObject().destroyRequested()) {
        focus = GameObject::Create(ObjectName)->AddComponent<KeyboardFocus>();
    }
    return *focus;
}

bool KeyboardFocus::inUse() {
    return Input::keysInUse();
}

void KeyboardFocus::Use() {
    Input::UseKeys();
}

bool KeyboardFocus::TakeKeyDown(std::string_view key) {
    if (!Input::GetKeyDown(key)) {
        return false;
    }
    Input::UseKeyDown(key);
    return true;
}

std::optional<KeyboardFocus::Step> KeyboardFocus::DirectionDown() {
    struct Binding {
        const char* key;
        Step step;
    };
    static constexpr Binding Bindings[] = {
        {"Up", {0, 1}},    {"W", {0, 1}},  {"Down", {0, -1}}, {"S", {0, -1}},
        {"Left", {-1, 0}}, {"A", {-1, 0}}, {"Right", {1, 0}}, {"D", {1, 0}},
    };
    std::optional<Step> found;
    for (const Binding& binding : Bindings) {
        // The key is taken before found is tested, so every direction key pressed this frame is
        // used up. The first in table order wins: Up and Left together give {0, 1}.
        if (TakeKeyDown(binding.key) && !found) {
            found = binding.step;
        }
    }
    return found;
}

bool KeyboardFocus::SubmitDown() {
    // Read into three variables first, since a short-circuiting || would leave the later keys
    // untaken.
    const bool enter = TakeKeyDown("Return");
    const bool pad = TakeKeyDown("Keypad Enter");
    const bool space = TakeKeyDown("Space");
    return enter || pad || space;
}

bool KeyboardFocus::CancelDown() {
    return TakeKeyDown("Escape");
}

void KeyboardFocus::Awake() {
    KeyboardFocus* current = Current().get();
    // The first live instance stays in charge; a later one does not replace it, and its Update
    // returns at once.
    if (current == nullptr || current->gameObject().destroyRequested()) {
        Current() = this;
    }
}

void KeyboardFocus::Update() {
    if (Current().get() != this) {
        return;
    }
    FocusGroup* group = FocusGroup::current();
    // The focus belongs to one group, so it is forgotten with it and Navigate picks a new start.
    // With no group, Navigate is skipped and the keys stay untaken for the screen.
    if (group != group_.get()) {
        group_ = group;
        focused_.reset();
    }
    if (group != nullptr) {
        Navigate(*group);
    }
    PlaceRing();
}

void KeyboardFocus::Navigate(FocusGroup& group) {
    Selectable* focused = focused_.get();
    const std::vector<Selectable*> candidates = group.Candidates();
    // The focused control may be gone or no longer among the candidates; either way the focus
    // starts afresh. It stays null if the group has no candidates.
    if (focused == nullptr ||
        std::find(candidates.begin(), candidates.end(), focused) == candidates.end()) {
        focused = StartingControl(group);
        Focus(focused);
    }
    // Handled before the check for a focus, so Escape works in a group with nothing to focus. It
    // also acts on the first key, without the showing step below.
    if (CancelDown()) {
        if (Button* cancel = group.cancelButton.get()) {
            Use();
            Press(cancel->gameObject());
        }
        return;
    }
    // All three are read before any decision, so the keys are taken even if nothing is focused.
    const bool tab = TakeKeyDown("Tab");
    const std::optional<Step> step = DirectionDown();
    const bool submit = SubmitDown();
    if (focused == nullptr || (!tab && !step && !submit)) {
        return;
    }
    if (!inUse()) {
        // The first key only shows where the focus is.
        Use();
        ScrollIntoView(*focused);
        return;
    }
    // A submit wins over an arrow or Tab in the same frame.
    if (submit) {
        Press(focused->gameObject());
        return;
    }
    // The fallback step only fills the argument when Tab came alone, and Neighbour ignores it
    // then.
    if (Selectable* next = Neighbour(group, step.value_or(Step{1, 0}), tab)) {
        Focus(next);
        ScrollIntoView(*next);
    }
}

Selectable* KeyboardFocus::StartingControl(FocusGroup& group) {
    std::vector<Selectable*> candidates = group.Candidates();
    if (candidates.empty()) {
        return nullptr;
    }
    // The group's own choice counts only while it is a candidate. Otherwise a spatial group starts
    // at its top left control and a sequence at the first in its own order.
    if (Selectable* first = group.firstSelected.get();
        first != nullptr &&
        std::find(candidates.begin(), candidates.end(), first) != candidates.end()) {
        return first;
    }
    if (group.navigation == FocusGroup::Navigation::Spatial) {
        std::stable_sort(candidates.begin(), candidates.end(), ReadsBefore);
    }
    return candidates.front();
}

Selectable* KeyboardFocus::Neighbour(FocusGroup& group, Step step, bool tab) {
    std::vector<Selectable*> candidates = group.Candidates();
    Selectable* from = focused_.get();
    if (candidates.empty() || from == nullptr) {
        return nullptr;
    }
    const bool sequence = group.navigation == FocusGroup::Navigation::Sequence;
    if (tab || sequence) {
        if (!sequence) {
            std::stable_sort(candidates.begin(), candidates.end(), ReadsBefore);
        }
        // Navigate has just made sure that the focus is a candidate, so the index is in range.
        const auto at = std::find(candidates.begin(), candidates.end(), from);
        const std::ptrdiff_t index = at - candidates.begin();
        const auto count = static_cast<std::ptrdiff_t>(candidates.size());
        // In a sequence Right and Up lead forward, Left and Down back; Tab goes forward whatever
        // the step.
        const int forward = tab || step.x > 0 || step.y > 0 ? 1 : -1;
        // Tab goes round; a road of levels stops at its ends.
        if (tab) {
            return candidates[static_cast<std::size_t>((index + forward + count) % count)];
        }
        const std::ptrdiff_t next = index + forward;
        return next >= 0 && next < count ? candidates[static_cast<std::size_t>(next)] : from;
    }
    // The nearest control ahead in the arrow's direction, sideways distance counting double.
    const Vector2 origin = Centre(*from);
    Selectable* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (Selectable* control : candidates) {
        if (control == from) {
            continue;
        }
        const Vector2 offset = Centre(*control) - origin;
        // With a unit step, ahead is the distance along the arrow and aside the distance across
        // it.
        const float ahead =
            offset.x * static_cast<float>(step.x) + offset.y * static_cast<float>(step.y);
        const float aside =
            std::abs(offset.x * static_cast<float>(step.y) - offset.y * static_cast<float>(step.x));
        // Drops what lies behind or level with the focus, with a pixel to spare for rounding.
        if (ahead <= 1.0f) {
            continue;
        }
        // For Right, a control 100 ahead and 30 aside scores 160 and loses to one 150 straight
        // ahead. On a tie the earlier candidate stays.
        const float score = ahead + 2.0f * aside;
        if (score < bestScore) {
            bestScore = score;
            best = control;
        }
    }
    return best != nullptr ? best : from;
}

void KeyboardFocus::Focus(Selectable* control) {
    focused_ = control;
}

void KeyboardFocus::PlaceRing() {
    // Cleared first, so ringOnScreen() reports nothing whenever the ring is hidden.
    ringOnScreen_.reset();
    if (inUse()) {
        // A group in charge rules out the world cursor, even when it has no focused control.
        if (group_) {
            if (Selectable* control = focused_.get()) {
                ringOnScreen_ = OnScreen(control->gameObject());
            }
        } else if (worldCursor_) {
            ringOnScreen_ = WorldOnScreen(*worldCursor_);
        }
    }
    // Must come before ringCanvas_ is read, since the first call creates that canvas.
    Image& ring = Ring();
    GameObject& ringObject = ring.gameObject();
    ringObject.SetActive(ringOnScreen_.has_value());
    auto* canvas = ringCanvas_->GetComponent<Canvas>();
    if (!ringOnScreen_ || canvas == nullptr || canvas->scaleFactor() <= 0.0f) {
        return;
    }
    // Screen pixels divided by the scale factor give canvas units. A 200 by 50 control at scale 2
    // gets a margin of 4 pixels, so the ring measures 104 by 29 units.
    const float perUnit = canvas->scaleFactor();
    const Rect shown = *ringOnScreen_;
    const float margin = RingMargin * std::min(shown.width, shown.height);
    RectTransform& rect = RectTransform::Of(ringObject);
    rect.SetAnchoredPosition({(shown.x - margin) / perUnit, (shown.y - margin) / perUnit});
    rect.sizeDelta = {(shown.width + 2.0f * margin) / perUnit,
                      (shown.height + 2.0f * margin) / perUnit};
    // A small frame gets a thinner border, so it never fills what it frames.
    const float frameUnits = std::max(4.0f, std::min(rect.sizeDelta.x, rect.sizeDelta.y) * 0.22f);
    // The border is drawn RingBorder / multiplier units wide, which comes to frameUnits. For a
    // ring 29 units high that is 6.38, with a multiplier of about 6.27.
    ring.pixelsPerUnitMultiplier = RingBorder / frameUnits;
}

// Built on the first call and kept in ring_ for the later ones.
Image& KeyboardFocus::Ring() {
    if (Image* ring = ring_.get()) {
        return *ring;
    }
    GameObject* canvasObject = GameObject::Create("FocusRingCanvas", &gameObject().transform());
    auto* canvas = canvasObject->AddComponent<Canvas>();
    canvas->sortingOrder = RingSortingOrder;
    ringCanvas_ = canvasObject;
    GameObject* frame = GameObject::Create("FocusRing", &canvasObject->transform());
    RectTransform& rect = RectTransform::Of(*frame);
    // Anchors and pivot at the bottom left let PlaceRing give the corner as position and the full
    // size as sizeDelta.
    rect.anchorMin = rect.anchorMax = {0.0f, 0.0f};
    rect.pivot = {0.0f, 0.0f};
    auto* image = frame->AddComponent<Image>();
    // The ring lies over the focused control and must not catch the taps meant for it.
    image->raycastTarget = false;
    image->type = Image::Type::Sliced;
    image->border = {RingBorder, RingBorder, RingBorder, RingBorder};
    image->fillCenter = false;
    if (Resources::Exists(std::string(RingSprite) + ".png")) {
        image->sprite = Resources::Load<Sprite>(RingSprite);
    } else {
        image->color = {1.0f, 0.85f, 0.2f, 0.35f};  // data without the picture still shows it
    }
    ring_ = image;
    return *image;
}

}  // namespace Platform
