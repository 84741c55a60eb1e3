#pragma once

#include <vector>

#include "Platform/Core/Behaviour.h"
#include "Platform/Core/ObjectRef.h"

namespace Platform {

class Button;
class Selectable;

// The controls under one object that the keyboard moves between: a screen, a popup, the
// buttons of a map. Of the groups that are enabled and active, the one made last is in charge
// (a popup opened over a screen), and the keyboard focus moves only among its controls: the
// selectables under it that are active and interactable and belong to no group further down.
//
// Spatial navigation (the default) moves to the nearest control in the arrow's direction and
// Tab in reading order; Sequence goes through the controls in hierarchy order, Right, Up and
// Tab to the next and Left and Down to the one before (a road of levels that climbs the map).
// A group makes the scene's KeyboardFocus when there is none.
class FocusGroup : public Behaviour {
public:
    enum class Navigation { Spatial = 0, Sequence = 1 };

    Navigation navigation = Navigation::Spatial;
    // Where the focus starts; the first control in reading order (Sequence: hierarchy order)
    // when it names none or it cannot be used.
    ObjectRef<Selectable> firstSelected;
    // What Escape presses; none when the layout names none.
    ObjectRef<Button> cancelButton;

    // The group in charge; null when there is none.
    static FocusGroup* current();

    // The controls the focus may rest on, in hierarchy order.
    std::vector<Selectable*> Candidates();

    void Awake() override;
    void OnDestroy() override;
    void Fields(FieldVisitor& visitor) override;

private:
    unsigned long long made_ = 0;
};

}  // namespace Platform
