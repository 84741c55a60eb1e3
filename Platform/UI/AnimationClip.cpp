#include "Platform/UI/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Platform {

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) {
        return 0.0f;
    }
    if (!(time >= keys.front().time)) {  // also NaN
        return keys.front().value;
    }
    if (time >= keys.back().time) {
        return keys.back().value;
    }
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const Keyframe& key) { return t < key.time; });
    std::size_t i = static_cast<std::size_t>(next - keys.begin()) - 1;
    const Keyframe& k0 = keys[i];
    const Keyframe& k1 = keys[i + 1];
    const double span = static_cast<double>(k1.time) - k0.time;
    if (span <= 0.0) {
        return k1.value;
    }
    // Tangents from the neighbouring keys, flat at the ends and at every peak or plateau, and
    // never steeper than three times the slope to either neighbour: then the curve passes
    // through its keys without swinging past them, however unevenly they are spaced. In double,
    // so keys anywhere in the float's range cannot overflow the blend.
    auto slope = [&](std::size_t k) {
        if (k == 0 || k + 1 >= keys.size()) {
            return 0.0;
        }
        const double before = static_cast<double>(keys[k].value) - keys[k - 1].value;
        const double after = static_cast<double>(keys[k + 1].value) - keys[k].value;
        const double dt = static_cast<double>(keys[k + 1].time) - keys[k - 1].time;
        if (before * after <= 0.0 || dt <= 0.0) {
            return 0.0;
        }
        double limit = std::numeric_limits<double>::infinity();
        const double dtBefore = static_cast<double>(keys[k].time) - keys[k - 1].time;
        const double dtAfter = static_cast<double>(keys[k + 1].time) - keys[k].time;
        if (dtBefore > 0.0) {
            limit = std::min(limit, 3.0 * std::abs(before) / dtBefore);
        }
        if (dtAfter > 0.0) {
            limit = std::min(limit, 3.0 * std::abs(after) / dtAfter);
        }
        return std::clamp((before + after) / dt, -limit, limit);
    };
    const double s = (time - k0.time) / span;
    const double s2 = s * s;
    const double s3 = s2 * s;
    return static_cast<float>((2 * s3 - 3 * s2 + 1) * k0.value +
                              (s3 - 2 * s2 + s) * span * slope(i) + (-2 * s3 + 3 * s2) * k1.value +
                              (s3 - s2) * span * slope(i + 1));
}

AnimationClip AnimationClip::PopupOpen() {
    AnimationClip clip;
    clip.name = "Open";
    clip.length = 0.3f;
    clip.scale.keys = {{0.0f, 0.0f}, {0.2f, 1.08f}, {0.3f, 1.0f}};  // grows past its size, settles
    return clip;
}

AnimationClip AnimationClip::PopupClose() {
    AnimationClip clip;
    clip.name = "Close";
    clip.length = 0.2f;
    clip.scale.keys = {{0.0f, 1.0f}, {0.2f, 0.0f}};
    return clip;
}

}  // namespace Platform
