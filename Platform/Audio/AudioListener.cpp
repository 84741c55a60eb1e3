#include "Platform/Audio/AudioListener.h"

#include <SDL_mixer.h>

#include <cmath>

#include "Platform/Audio/AudioSystem.h"
#include "Platform/Audio/MusicSource.h"
#include "Platform/Base/Math.h"

namespace Platform {
namespace {

float listenerVolume = 1.0f;

}  // namespace

float AudioListener::volume() {
    return listenerVolume;
}

void AudioListener::SetVolume(float volume) {
    listenerVolume = std::isfinite(volume) ? Clamp01(volume) : 1.0f;
    if (AudioSystem::IsOpen()) {
        Mix_MasterVolume(static_cast<int>(std::lround(listenerVolume * MIX_MAX_VOLUME)));
    }
    MusicSource::ApplyPlayingVolume();
}

}  // namespace Platform
