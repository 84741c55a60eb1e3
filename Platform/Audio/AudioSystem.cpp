#include "Platform/Audio/AudioSystem.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <string>

#include "Platform/Audio/AudioListener.h"
#include "Platform/Base/Log.h"

namespace Platform {
namespace {

bool open = false;
bool warned = false;
std::uint64_t session = 0;
constexpr int EffectChannels = 16;

void WarnOnce(const std::string& reason) {
    if (!warned) {
        warned = true;
        Log::Warning("audio unavailable, sounds are silent: " + reason);
    }
}

}  // namespace

bool AudioSystem::Open() {
    if (open) {
        return true;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        WarnOnce(SDL_GetError());
        return false;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        WarnOnce(Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(EffectChannels);
    open = true;
    ++session;
    AudioListener::SetVolume(AudioListener::volume());
    return true;
}

void AudioSystem::Close() {
    if (!open) {
        return;
    }
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    open = false;
}

bool AudioSystem::IsOpen() {
    return open;
}

std::uint64_t AudioSystem::Session() {
    return session;
}

}  // namespace Platform
