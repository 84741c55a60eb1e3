/*
 * Moves the current clip forward each frame, writes its pose to the object and calls the events
 * whose times were passed. Awake loads the states and picks the entry; Play switches state by
 * setting the same three fields, current_, time_ and fresh_. Update turns the frame's step into
 * time intervals, which FireEvents matches against the event times. Since an event may itself call
 * Play, current_ is compared after the calls and the old state's remaining events are dropped once
 * it differs.
 */
#include "Platform/UI/Animator.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "Platform/Base/Log.h"
#include "Platform/Core/FieldVisitor.h"
#include "Platform/Core/FrameLoop.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Time.h"
#include "Platform/Render/Resources.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/UIEvent.h"

namespace Platform {
namespace {

constexpr int MostPassesPerFrame = 8;

}  // namespace

void Animator::Awake() {
    if (controller.empty()) {
        states_ = AnimatorController::Popup();
    } else {
        try {
            std::vector<std::uint8_t> bytes = Resources::ReadFile(controller);
            states_ = AnimatorController::Parse(
                std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                controller);
        } catch (const std::exception& error) {
            // An animator without states leaves its object as the layout made it.
            Log::Error("Animator on " + gameObject().name + ": " + error.what());
            // With no states, Find gives null for the entry and Update returns at once.
            states_ = {};
        }
    }
    current_ = states_.Find(states_.entry);
    time_ = 0.0f;
    fresh_ = true;
}

std::string Animator::GetCurrentStateName(int layer) const {
    return layer == 0 && current_ != nullptr ? current_->name : std::string();
}

bool Animator::IsInState(std::string_view name, int layer) const {
    return layer == 0 && current_ != nullptr && current_->name == name;
}

void Animator::Play(std::string_view stateName) {
    const AnimationClip* state = states_.Find(stateName);
    if (state == nullptr) {
        Log::Warning("Animator on " + gameObject().name + ": no state \"" + std::string(stateName) +
                     "\"");
        return;
    }
    current_ = state;
    time_ = 0.0f;
    fresh_ = true;
}

void Animator::Update() {
    if (current_ == nullptr) {
        return;
    }
    const AnimationClip* playing = current_;
    float from = time_;
    float to = time_ + Time::deltaTime() * std::max(speed, 0.0f);
    // A state's first interval includes its start, or an event at 0 would be missed. Later frames
    // exclude it, so an event exactly where one frame ended does not fire again in the next.
    bool includeFrom = fresh_;
    fresh_ = false;
    if (playing->loop) {
        const float length = playing->length;
        if (to >= length) {
            // The passes this frame ends: the rest of the current one, then whole ones. A state
            // far shorter than a frame fires the events of its first few passes only, and its
            // time lands where the frame's does.
            const double passes = std::floor(static_cast<double>(to) / length);
            // With length 0.5, from 0.4 and to 1.2, passes is 2: the events in (0.4, 0.5] fire,
            // then those in [0, 0.5]. The time wraps to 0.2, and [0, 0.2] fires at the end of
            // Update.
            const int fired = static_cast<int>(std::min(passes, double{MostPassesPerFrame}));
            for (int pass = 0; pass < fired; ++pass) {
                FireEvents(pass == 0 ? from : 0.0f, length, pass == 0 ? includeFrom : true);
                if (current_ != playing) {
                    return;  // an event played another state
                }
            }
            from = 0.0f;
            to = std::fmod(to, length);
            includeFrom = true;
        }
    } else {
        // On frames after the end, from and to both equal the length, so the interval is empty and
        // the last events do not repeat.
        to = std::min(to, playing->length);
    }
    // Stored before the final events run: Play in a handler sets time_ to 0, and storing
    // afterwards would start the new state partway in.
    time_ = to;
    ApplyPose();
    if (speed > 0.0f && (playing->loop || time_ < playing->length)) {
        FrameLoop::StepWithin();  // the pose moves on at the next frame
    }
    FireEvents(from, to, includeFrom);
}

void Animator::ApplyPose() {
    if (!current_->scale.empty()) {
        float s = current_->scale.Evaluate(time_);
        transform().localScale = {s, s, s};
    }
    if (!current_->rotation.empty()) {
        transform().localRotation = current_->rotation.Evaluate(time_);
    }
    if (!current_->alpha.empty()) {
        CanvasGroup* group = gameObject().GetComponent<CanvasGroup>();
        if (group == nullptr) {
            group = gameObject().AddComponent<CanvasGroup>();
        }
        group->alpha = current_->alpha.Evaluate(time_);
    }
}

// Events at times in (from, to], or [from, to] on a state's first frame.
void Animator::FireEvents(float from, float to, bool includeFrom) {
    const AnimationClip* playing = current_;
    // Copied out first, so handlers do not run while the loop walks the clip's own list.
    std::vector<AnimationEvent> due;
    for (const AnimationEvent& event : playing->events) {
        if ((event.time > from || (includeFrom && event.time == from)) && event.time <= to) {
            due.push_back(event);
        }
    }
    for (const AnimationEvent& event : due) {
        PersistentCall{ObjectRef<GameObject>(&gameObject()), event.function, ""}.Invoke();
        if (current_ != playing) {
            return;
        }
    }
}

void Animator::Fields(FieldVisitor& visitor) {
    visitor.Field("controller", controller);
    visitor.Field("speed", speed);
}

}  // namespace Platform
