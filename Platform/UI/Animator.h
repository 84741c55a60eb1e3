#pragma once

#include <string>
#include <string_view>

#include "Platform/Core/Behaviour.h"
#include "Platform/UI/AnimatorController.h"

namespace Platform {

// Plays the states of a controller on its object: a state's clip sets the object's uniform
// scale and the alpha of its CanvasGroup over time, on game time, and calls its events'
// functions on the object's behaviours (the message handlers they registered). It starts in
// the entry state with its first frame; a state that does not loop holds its last pose.
//
// Without a controller it has the popups' states: "Open", the entry, grows the object from
// nothing to its full size with a small overshoot in 0.3 s, and "Close" shrinks it away in
// 0.2 s.
class Animator : public Behaviour {
public:
    // A controller file of the packaged data ("Animations/StageOpening.json"); see
    // AnimatorController.h. Empty for the popups' states.
    std::string controller;
    float speed = 1.0f;

    // The state playing on layer 0 (the only layer); empty when there is none.
    std::string GetCurrentStateName(int layer = 0) const;
    bool IsInState(std::string_view name, int layer = 0) const;
    // Plays a state from its start; an unknown name is logged and changes nothing.
    void Play(std::string_view stateName);

    void Awake() override;
    void Update() override;
    void Fields(FieldVisitor& visitor) override;

private:
    void ApplyPose();
    void FireEvents(float from, float to, bool includeFrom);

    AnimatorController states_;
    const AnimationClip* current_ = nullptr;
    float time_ = 0.0f;
    bool fresh_ = true;  // the state has not had a frame yet
};

}  // namespace Platform
