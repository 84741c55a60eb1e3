#pragma once

#include <string>
#include <vector>

namespace Platform {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
};

// A value over time through its keys, smooth between them, held before the first key and after
// the last. A key higher or lower than both its neighbours is a peak of the curve. Keys that
// share a time are a jump: at that time the curve has the value of the last of them.
struct AnimationCurve {
    std::vector<Keyframe> keys;  // in ascending time

    bool empty() const { return keys.empty(); }
    float Evaluate(float time) const;
};

// A named call to the behaviours of the animated object when the clip passes `time`.
struct AnimationEvent {
    float time = 0.0f;
    std::string function;
};

// What an animator state plays: the object's uniform scale, its rotation (degrees about z,
// counter-clockwise) and its alpha over time, and events. An empty curve leaves its property
// alone.
struct AnimationClip {
    std::string name;
    float length = 0.0f;
    bool loop = false;
    AnimationCurve scale;
    AnimationCurve rotation;
    AnimationCurve alpha;
    std::vector<AnimationEvent> events;

    // The popup's own states: "Open" grows it from nothing with a small overshoot, "Close"
    // shrinks it away.
    static AnimationClip PopupOpen();
    static AnimationClip PopupClose();
};

}  // namespace Platform
