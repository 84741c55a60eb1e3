/*
 * Keeps the list of awake focus groups and answers which one is in charge and which controls it
 * offers. Awake gives a group a rising number, current() picks the highest among the usable
 * groups, and Candidates() filters the controls below one.
 */
#include "Platform/UI/FocusGroup.h"

#include <algorithm>

#include "Platform/Core/FieldVisitor.h"
#include "Platform/Core/GameObject.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/KeyboardFocus.h"
#include "Platform/UI/Selectable.h"

namespace Platform {
namespace {

std::vector<FocusGroup*>& Groups() {
    static std::vector<FocusGroup*> groups;
    return groups;
}

// Only counts up, so a group that wakes later outranks those before it.
unsigned long long g_lastMade = 0;

// The nearest group at or above the control owns it, which keeps a nested group's controls out of
// the outer one.
FocusGroup* OwnGroup(Selectable& control) {
    for (Transform* at = &control.gameObject().transform(); at != nullptr; at = at->parent()) {
        if (auto* group = at->gameObject().GetComponent<FocusGroup>()) {
            return group;
        }
    }
    return nullptr;
}

}  // namespace

FocusGroup* FocusGroup::current() {
    FocusGroup* newest = nullptr;
    for (FocusGroup* group : Groups()) {
        GameObject& object = group->gameObject();
        // Worked out afresh on each call: of groups 1 and 2, 2 is in charge until it is disabled
        // or inactive, then 1 again.
        if (group->enabled && object.activeInHierarchy() && !object.destroyRequested() &&
            (newest == nullptr || group->made_ > newest->made_)) {
            newest = group;
        }
    }
    return newest;
}

std::vector<Selectable*> FocusGroup::Candidates() {
    std::vector<Selectable*> found;
    for (Selectable* control : gameObject().GetComponentsInChildren<Selectable>()) {
        if (control->enabled && control->interactable && OwnGroup(*control) == this) {
            found.push_back(control);
        }
    }
    return found;
}

void FocusGroup::Awake() {
    made_ = ++g_lastMade;
    Groups().push_back(this);
    KeyboardFocus::Ensure();
}

void FocusGroup::OnDestroy() {
    std::erase(Groups(), this);
}

void FocusGroup::Fields(FieldVisitor& visitor) {
    visitor.Field("navigation", navigation);
    visitor.Field("firstSelected", firstSelected);
    visitor.Field("cancelButton", cancelButton);
    visitor.Field("enabled", enabled);
}

}  // namespace Platform
