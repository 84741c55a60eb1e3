#pragma once

namespace Platform {

// The global sound volume, 0 to 1: it scales every effect, and music whose source does not
// ignore it.
class AudioListener {
public:
    static float volume();
    static void SetVolume(float volume);
};

}  // namespace Platform
