#pragma once

#include <cstdint>

namespace Platform {

// The mixer device. Opening can fail (no sound card, a server without audio); then every sound
// call is a silent no-op and one warning says so.
class AudioSystem {
public:
    // True when the device is open, now or already.
    static bool Open();
    static void Close();
    static bool IsOpen();
    // Counts the openings, so decoded sounds know when they were made for an older device.
    static std::uint64_t Session();
};

}  // namespace Platform
