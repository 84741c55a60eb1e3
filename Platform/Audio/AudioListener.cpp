/*
 * Keeps the global volume and passes each change on to the effects mixer and the playing music.
 */
#include "Platform/Audio/AudioListener.h"

#include <cmath>

#include "Platform/Audio/Mixer.h"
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
    // NaN and infinity become full volume. The value is stored before ApplyPlayingVolume, which is
    // given no volume of its own.
    listenerVolume = std::isfinite(volume) ? Clamp01(volume) : 1.0f;
    Mixer::SetEffectsVolume(listenerVolume);
    MusicSource::ApplyPlayingVolume();
}

}  // namespace Platform
