#pragma once

namespace Platform {

// The mixer device: the driver the user names in SDL_AUDIODRIVER, else the first of SDL's that
// opens (ALSA only when it has a card, so a machine without sound prints nothing). Opening can
// fail (no sound card, a server without audio); then every sound call is a silent no-op and one
// line says so: a warning when a device would not open, an info line in the log when there is
// none.
class AudioSystem {
public:
    // True when the device is open, now or already.
    static bool Open();
    static void Close();
    static bool IsOpen();
};

}  // namespace Platform
