#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "Platform/Base/Math.h"
#include "Platform/Core/ObjectRef.h"

namespace Platform {

class AlphaTarget;
class GameObject;
class TweenHandle;

// One step of a sequence.
struct TweenStep {
    enum class Kind { Scale, Move, Fade, Wait, Call };
    Kind kind = Kind::Wait;
    float seconds = 0.0f;
    Vector3 to;
    float alpha = 0.0f;
    std::function<void()> action;
};

// A sequence of steps played on one object, on game time. The sequence belongs to its target:
// when the target is destroyed the sequence goes with it and none of its actions ever run.
// Several sequences may play on one object at once; each runs its own actions.
//
//     Tween::Sequence(tile)
//         .ScaleTo({0.75f * s, 0.75f * s, 0.0f}, 0.14f)
//         .Wait(0.1f)
//         .ScaleTo({s, s, 0.0f}, 0.14f)
//         .Call([] { ... })
//         .Play();
//
// Every motion eases out-quadratically (fast start, slow end). A step takes its start value
// when it begins. Time left over at the end of a step carries into the next one, so a
// sequence's length is the sum of its steps. A sequence counts time from the frame after
// Play; its action steps run in the tween phase of the frame in which they are reached, and
// sequences that end in the same frame run their actions in the order they were played.
class Tween {
public:
    class Builder;

    static Builder Sequence(GameObject& target);
    // Stops every sequence on the target; their remaining actions never run.
    static void Kill(GameObject& target);
    // The easing of every motion step: out-quad, t and the result in 0 .. 1.
    static float Ease(float t);

    ~Tween();

    class Builder {
    public:
        explicit Builder(GameObject& target);
        Builder& ScaleTo(Vector3 localScale, float seconds);
        // To a world position.
        Builder& MoveTo(Vector3 worldPosition, float seconds);
        // Fades the first component of the target that is an AlphaTarget; without one the
        // step only waits.
        Builder& FadeTo(float alpha, float seconds);
        Builder& Wait(float seconds);
        Builder& Call(std::function<void()> action);
        // Starts the sequence; the builder is empty afterwards.
        TweenHandle Play();

    private:
        friend class Tween;
        ObjectRef<GameObject> target_;
        std::vector<TweenStep> steps_;
    };

private:
    friend class World;
    friend class TweenHandle;

    Tween() = default;
    // Advances by seconds; answers false once the sequence is over.
    bool Advance(GameObject& target, double seconds);
    void BeginStep(GameObject& target);
    void ApplyStep(GameObject& target, float fraction);

    std::uint64_t id_ = 0;
    std::int64_t startFrame_ = 0;
    std::vector<TweenStep> steps_;
    std::size_t current_ = 0;
    double stepElapsed_ = 0.0;
    bool stepBegun_ = false;
    bool killed_ = false;
    Vector3 fromVector_;
    float fromAlpha_ = 0.0f;
    AlphaTarget* fadeTarget_ = nullptr;
};

// Names one played sequence.
class TweenHandle {
public:
    TweenHandle() = default;
    bool isPlaying() const;
    void Kill();

private:
    friend class Tween;
    TweenHandle(ObjectRef<GameObject> target, std::uint64_t id) : target_(target), id_(id) {}
    ObjectRef<GameObject> target_;
    std::uint64_t id_ = 0;
};

}  // namespace Platform
