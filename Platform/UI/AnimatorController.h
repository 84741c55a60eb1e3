#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/UI/AnimationClip.h"

namespace Platform {

class AnimatorControllerError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The states an Animator can be in, each playing one clip, and the state it starts in. A
// controller file of the packaged data is JSON:
//
//   {
//     "entry": "Opening",                       default: the first state
//     "states": [
//       {
//         "name": "Opening",                    required, unique
//         "length": 1.5,                        seconds; default: the last key or event
//         "loop": false,                        default false
//         "scale": [[0, 0.3], [0.25, 1.2], [0.4, 1]],   [time, value] keys, in time order
//         "rotation": [[0, -4], [1, 4], [2, -4]],       degrees about z
//         "alpha": [[1.2, 1], [1.5, 0]],
//         "events": [{"time": 1.5, "function": "OpeningAnimationComplete"}]
//       }
//     ]
//   }
//
// Unknown keys are errors, so a misspelt name is reported instead of silently doing nothing.
struct AnimatorController {
    std::string entry;
    std::vector<AnimationClip> states;

    // Null when there is no state of that name.
    const AnimationClip* Find(std::string_view name) const;

    // "Open" (the entry) and "Close", the popups' own.
    static AnimatorController Popup();
    // Throws AnimatorControllerError naming `source` and what is wrong with it.
    static AnimatorController Parse(std::string_view json, std::string_view source);
};

}  // namespace Platform
