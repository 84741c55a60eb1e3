#pragma once

#include <optional>
#include <string_view>

#include "Platform/Base/Math.h"
#include "Platform/Core/Behaviour.h"
#include "Platform/Core/ObjectRef.h"

namespace Platform {

class FocusGroup;
class GameObject;
class Image;
class RectTransform;
class Selectable;

// Play without a pointer. The arrows (and W, A, S, D) and Tab move the focus between the
// controls of the focus group in charge (FocusGroup), Enter or Space presses the focused one and
// Escape the group's cancel button, each press going where a tap at the control's centre would
// go (EventSystem::Tap), so it does what a tap does and nothing a tap could not. A control in a
// scroll view is scrolled into the middle of the view when the focus comes to it.
//
// A ring drawn over everything shows the focus, or, where no group is in charge, a rectangle of
// the world that the screen names (a cursor over a cell of a board). The ring shows from the
// first key that moves or presses (that key only shows it) until the pointer moves or presses.
// A gamepad comes in as the same keys (the window maps it).
//
// One lives in each scene: the first group or screen that needs it makes it.
class KeyboardFocus : public Behaviour {
public:
    static constexpr const char* ObjectName = "KeyboardFocus";
    static constexpr const char* RingSprite = "Images/UI/Controls/FocusRing";
    // The ring's frame in its picture's pixels, and how far it stands out of what it frames, as
    // a share of the framed rectangle's shorter side.
    static constexpr float RingBorder = 40.0f;
    static constexpr float RingMargin = 0.08f;
    // Drawn above every canvas of the game.
    static constexpr int RingSortingOrder = 1000;

    // A step of the arrows: x to the right, y up the screen.
    struct Step {
        int x = 0;
        int y = 0;
    };

    static KeyboardFocus& Ensure();
    // The player is using the keys: from a key that moves or presses until the pointer moves
    // (Input::keysInUse).
    static bool inUse();
    static void Use();

    // The keys of this frame, each taken once read (Input::UseKeyDown).
    static std::optional<Step> DirectionDown();
    static bool SubmitDown();
    static bool CancelDown();
    static bool TakeKeyDown(std::string_view key);

    // Where the ring shows when no group is in charge; none hides it there.
    void SetWorldCursor(std::optional<Rect> worldRect) { worldCursor_ = worldRect; }
    // The focused control of the group in charge; null when none.
    Selectable* focused() const { return focused_.get(); }
    // Whether the ring is drawn now, and over which screen rectangle (pixels, origin bottom left).
    std::optional<Rect> ringOnScreen() const { return ringOnScreen_; }

    void Awake() override;
    void Update() override;

private:
    void Navigate(FocusGroup& group);
    Selectable* StartingControl(FocusGroup& group);
    Selectable* Neighbour(FocusGroup& group, Step step, bool tab);
    void Focus(Selectable* control);
    void PlaceRing();
    Image& Ring();

    ObjectRef<FocusGroup> group_;
    ObjectRef<Selectable> focused_;
    std::optional<Rect> worldCursor_;
    std::optional<Rect> ringOnScreen_;
    ObjectRef<GameObject> ringCanvas_;
    ObjectRef<Image> ring_;
};

}  // namespace Platform
