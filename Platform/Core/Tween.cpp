/*
 * Turns a chain of builder calls into a list of steps and plays that list over later frames. Play
 * moves the steps into a Tween owned by the target object and gives its id to the World, whose
 * tween phase then calls Advance. Advance begins each step once, applies its eased value, and
 * carries spare time onward. Killing only sets a flag, and the World erases the Tween once Advance
 * answers false. Handles keep an object reference and an id, and look the sequence up afresh on
 * each call.
 */
#include "Platform/Core/Tween.h"

#include <algorithm>
#include <cmath>

#include "Platform/Core/AlphaTarget.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/StepGuard.h"
#include "Platform/Core/Time.h"
#include "Platform/Core/World.h"

namespace Platform {
namespace {

// Float frame steps that add up to a step's length must finish it, not leave a sliver for the
// next frame.
constexpr double TimeSlack = 1e-6;

// NaN, infinite and negative lengths become 0, which makes the step finish in the same Advance
// call that begins it.
float ValidSeconds(float seconds) {
    return std::isfinite(seconds) ? std::max(seconds, 0.0f) : 0.0f;
}

AlphaTarget* FindAlphaTarget(const GameObject& target) {
    for (const auto& component : target.components()) {
        if (auto* alphaTarget = dynamic_cast<AlphaTarget*>(component.get())) {
            return alphaTarget;
        }
    }
    return nullptr;
}

}  // namespace

Tween::Builder Tween::Sequence(GameObject& target) {
    return Builder(target);
}

// Only flags the sequences. An action may call this while Advance is running on one of them, so
// erasing here would destroy the object in use.
void Tween::Kill(GameObject& target) {
    for (auto& tween : target.tweens_) {
        tween->killed_ = true;
    }
}

// Half the time gives 0.5 * 1.5 = 0.75 of the way. The clamp keeps an out-of-range t from turning
// the curve back down.
float Tween::Ease(float t) {
    const float clamped = Clamp01(t);
    return clamped * (2.0f - clamped);
}

Tween::~Tween() = default;

Tween::Builder::Builder(GameObject& target) : target_(&target) {}

Tween::Builder& Tween::Builder::ScaleTo(Vector3 localScale, float seconds) {
    steps_.push_back({TweenStep::Kind::Scale, ValidSeconds(seconds), localScale, 0.0f, {}});
    return *this;
}

Tween::Builder& Tween::Builder::MoveTo(Vector3 worldPosition, float seconds) {
    steps_.push_back({TweenStep::Kind::Move, ValidSeconds(seconds), worldPosition, 0.0f, {}});
    return *this;
}

Tween::Builder& Tween::Builder::FadeTo(float alpha, float seconds) {
    steps_.push_back({TweenStep::Kind::Fade, ValidSeconds(seconds), {}, alpha, {}});
    return *this;
}

Tween::Builder& Tween::Builder::Wait(float seconds) {
    steps_.push_back({TweenStep::Kind::Wait, ValidSeconds(seconds), {}, 0.0f, {}});
    return *this;
}

Tween::Builder& Tween::Builder::Call(std::function<void()> action) {
    steps_.push_back({TweenStep::Kind::Call, 0.0f, {}, 0.0f, std::move(action)});
    return *this;
}

// If the target is already gone, the steps are dropped and the returned handle has id 0, which
// never counts as playing.
TweenHandle Tween::Builder::Play() {
    GameObject* target = target_.get();
    if (target == nullptr) {
        steps_.clear();
        return {};
    }
    World& world = World::Get();
    auto tween = std::unique_ptr<Tween>(new Tween());
    tween->id_ = world.NextId();
    // World::StepTweens compares this with the current frame and passes zero time when they match.
    tween->startFrame_ = Time::frameCount();
    tween->steps_ = std::move(steps_);
    steps_.clear();
    // Read before the move below, which leaves the local pointer null.
    const std::uint64_t id = tween->id_;
    target->tweens_.push_back(std::move(tween));
    world.ScheduleTween(*target, id);
    return TweenHandle(target_, id);
}

// Captures the start value now rather than in Play, because earlier steps may have changed it:
// after a scale to 0.75, the next scale starts from 0.75.
void Tween::BeginStep(GameObject& target) {
    const TweenStep& step = steps_[current_];
    stepElapsed_ = 0.0;
    stepBegun_ = true;
    switch (step.kind) {
        case TweenStep::Kind::Scale:
            fromVector_ = target.transform().localScale;
            break;
        case TweenStep::Kind::Move:
            fromVector_ = target.transform().position();
            break;
        case TweenStep::Kind::Fade:
            fadeTarget_ = FindAlphaTarget(target);
            fromAlpha_ = fadeTarget_ != nullptr ? fadeTarget_->alpha() : 0.0f;
            break;
        case TweenStep::Kind::Wait:
        case TweenStep::Kind::Call:
            break;
    }
}

// Blends from the captured start value, not from the current one, so rounding does not build up
// over frames. A fade from 1 to 0 at half time has eased 0.75 and sets alpha 0.25.
void Tween::ApplyStep(GameObject& target, float fraction) {
    const TweenStep& step = steps_[current_];
    const float eased = Ease(fraction);
    // The end value exactly, not a rounding of it.
    const Vector3 vector = eased >= 1.0f ? step.to : Vector3::Lerp(fromVector_, step.to, eased);
    switch (step.kind) {
        case TweenStep::Kind::Scale:
            target.transform().localScale = vector;
            break;
        case TweenStep::Kind::Move:
            target.transform().SetPosition(vector);
            break;
        case TweenStep::Kind::Fade:
            if (fadeTarget_ != nullptr) {
                fadeTarget_->SetAlpha(
                    eased >= 1.0f ? step.alpha : fromAlpha_ + (step.alpha - fromAlpha_) * eased);
            }
            break;
        case TweenStep::Kind::Wait:
        case TweenStep::Kind::Call:
            break;
    }
}

bool Tween::Advance(GameObject& target, double seconds) {
    double remaining = seconds;
    while (!killed_ && current_ < steps_.size()) {
        if (!stepBegun_) {
            BeginStep(target);
        }
        TweenStep& step = steps_[current_];
        if (step.kind == TweenStep::Kind::Call) {
            // Moved out first: the action may play, kill or add sequences on this object.
            const std::function<void()> action = std::move(step.action);
            // Moves on before the action runs, so an action in the last step already sees its own
            // handle as not playing.
            ++current_;
            stepBegun_ = false;
            if (action) {
                RunStep("tween callback", target.name, action);
            }
            continue;
        }
        const double needed = step.seconds - stepElapsed_;
        if (remaining + TimeSlack >= needed) {
            // The slack can accept a step slightly early, which would make the difference
            // negative. The clamp keeps that debt out of the next step.
            remaining = std::max(remaining - needed, 0.0);
            ApplyStep(target, 1.0f);
            ++current_;
            stepBegun_ = false;
            continue;
        }
        stepElapsed_ += remaining;
        // A zero-length step has already been completed above, so it does not reach this division.
        ApplyStep(target, static_cast<float>(stepElapsed_ / step.seconds));
        return true;
    }
    return false;
}

// A killed or finished sequence may still be in the list until the World erases it, so the flag
// and the step position are checked as well as the id.
bool TweenHandle::isPlaying() const {
    GameObject* target = target_.get();
    if (target == nullptr || id_ == 0) {
        return false;
    }
    return std::any_of(target->tweens_.begin(), target->tweens_.end(), [this](const auto& tween) {
        return tween->id_ == id_ && !tween->killed_ && tween->current_ < tween->steps_.size();
    });
}

void TweenHandle::Kill() {
    if (GameObject* target = target_.get()) {
        for (auto& tween : target->tweens_) {
            if (tween->id_ == id_) {
                tween->killed_ = true;
            }
        }
    }
}

}  // namespace Platform
