#include "Platform/Audio/AudioSystem.h"

#include <SDL.h>

#include <fstream>
#include <string>
#include <vector>

#include "Platform/Audio/AudioListener.h"
#include "Platform/Audio/Mixer.h"
#include "Platform/Base/Log.h"

namespace Platform {
namespace {

bool open = false;
bool warned = false;

// A machine with no sound device at all is told in the log only: there is nothing to mend.
void WarnOnce(const std::string& reason, bool deviceExists) {
    if (!warned) {
        warned = true;
        Log::Write(deviceExists ? LogLevel::Warning : LogLevel::Info,
                   "audio unavailable, sounds are silent: " + reason);
    }
}

// Whether ALSA has a sound card to open. Without one, libasound prints a page of complaints on
// standard error before it gives up, which a player need not read.
bool AlsaHasCard() {
    std::ifstream cards("/proc/asound/cards");
    std::string first;
    return std::getline(cards, first) && first.find("no soundcards") == std::string::npos;
}

// SDL's own order of real outputs, less those that cannot work here: ALSA, and sndio (which
// falls back on ALSA), without a card. The file writer and the silent driver are only ever the
// user's explicit choice.
std::vector<std::string> QuietDrivers() {
    const bool alsaCard = AlsaHasCard();
    std::vector<std::string> drivers;
    for (int i = 0; i < SDL_GetNumAudioDrivers(); ++i) {
        const std::string name = SDL_GetAudioDriver(i);
        const bool needsCard = name == "alsa" || name == "sndio";
        if (name != "disk" && name != "dummy" && (!needsCard || alsaCard)) {
            drivers.push_back(name);
        }
    }
    return drivers;
}

// Starts SDL's audio and the mixer on the driver SDL's hint names; "" or the reason it failed.
// A driver that starts has a device behind it, even when the mixer then cannot open it.
std::string OpenDevice(bool& deviceExists) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return SDL_GetError();
    }
    deviceExists = true;
    std::string problem = Mixer::Open();
    if (!problem.empty()) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    return problem;
}

}  // namespace

bool AudioSystem::Open() {
    if (open) {
        return true;
    }
    std::string problem;
    bool deviceExists = false;
    if (SDL_GetHint(SDL_HINT_AUDIODRIVER) != nullptr) {
        deviceExists = true;  // the user's choice, taken as it is
        problem = OpenDevice(deviceExists);
    } else {
        problem = "no sound device";
        for (const std::string& driver : QuietDrivers()) {
            SDL_SetHint(SDL_HINT_AUDIODRIVER, driver.c_str());
            const bool seenBefore = deviceExists;
            std::string failure = OpenDevice(deviceExists);
            if (failure.empty()) {
                problem.clear();
                break;
            }
            if (deviceExists && !seenBefore) {
                problem = driver + ": " + failure;  // the first device that would not open
            }
        }
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    }
    if (!problem.empty()) {
        WarnOnce(problem, deviceExists);
        return false;
    }
    open = true;
    AudioListener::SetVolume(AudioListener::volume());
    return true;
}

void AudioSystem::Close() {
    if (!open) {
        return;
    }
    Mixer::Close();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    open = false;
}

bool AudioSystem::IsOpen() {
    return open;
}

}  // namespace Platform
