#include "Platform/Audio/AudioSource.h"

#include <SDL_mixer.h>

#include <cmath>

#include "Platform/Audio/AudioClip.h"
#include "Platform/Audio/AudioSystem.h"
#include "Platform/Base/Log.h"

namespace Platform {

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
    if (!clip || !AudioSystem::IsOpen()) {
        return;
    }
    Mix_Chunk* chunk = clip->Chunk();
    const int channel = Mix_PlayChannel(-1, chunk, 0);
    if (channel < 0) {
        TESSEL_LOG_DEBUG("no free channel for " + clip->name());
        return;
    }
    Mix_Volume(channel, static_cast<int>(std::lround(Clamp01(volumeScale) * MIX_MAX_VOLUME)));
}

void AudioSource::PlayClipAtPoint(const std::shared_ptr<AudioClip>& clip, Vector3, float volume) {
    PlayOneShot(clip, volume);
}

}  // namespace Platform
