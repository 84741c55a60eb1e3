#pragma once

#include <memory>

#include "Platform/Base/Math.h"

namespace Platform {

class AudioClip;

// One-shot sound effects on free mixer channels, scaled by the listener volume.
class AudioSource {
public:
    // volumeScale 0 to 1. Silent when the audio device is closed; throws ResourceError when the
    // clip's bytes are not a sound.
    static void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1.0f);
    // The same: sounds are not placed in space, so the position changes nothing.
    static void PlayClipAtPoint(const std::shared_ptr<AudioClip>& clip, Vector3 position,
                                float volume = 1.0f);
};

}  // namespace Platform
