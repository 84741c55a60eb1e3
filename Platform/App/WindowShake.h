#pragma once

#include <utility>

namespace Platform {

// A short shake of the window's picture, the desktop's stand-in for a phone's vibration.
class WindowShake {
public:
    static constexpr float DefaultSeconds = 0.3f;
    // Pixels of the largest displacement.
    static constexpr int Amplitude = 8;

    // Safe from any thread; a shake already running starts over.
    static void Start(float seconds = DefaultSeconds);
    // The window's displacement now, in pixels; (0, 0) when no shake runs.
    static std::pair<int, int> Offset(double nowSeconds);
    static bool Shaking(double nowSeconds);
};

}  // namespace Platform
