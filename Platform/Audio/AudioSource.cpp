/*
 * Plays a clip once as an effect, dropping the sound when there is no clip or no open device.
 */
#include "Platform/Audio/AudioSource.h"

#include "Platform/Audio/AudioClip.h"
#include "Platform/Audio/AudioSystem.h"
#include "Platform/Audio/Mixer.h"
#include "Platform/Base/Log.h"

namespace Platform {

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
    if (!clip || !AudioSystem::IsOpen()) {
        return;
    }
    // Samples decodes on the clip's first play, so that call takes longer. When PlayEffect answers
    // false the sound is skipped, with only a debug line to tell of it.
    if (!Mixer::PlayEffect(clip->Samples(), volumeScale)) {
        TESSEL_LOG_DEBUG("no free voice for " + clip->name());
    }
}

void AudioSource::PlayClipAtPoint(const std::shared_ptr<AudioClip>& clip, Vector3, float volume) {
    PlayOneShot(clip, volume);
}

}  // namespace Platform
