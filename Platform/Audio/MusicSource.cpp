/*
 * Plays an audio clip through the mixer's single music stream. A file-wide pointer names the
 * source that holds the stream: Play claims it, and Stop or the destructor gives it up. The volume
 * setters store their value and then call Apply, which reaches the mixer only for the holder and
 * only with a device open.
 */
#include "Platform/Audio/MusicSource.h"

#include <cmath>

#include "Platform/Audio/AudioClip.h"
#include "Platform/Audio/AudioListener.h"
#include "Platform/Audio/AudioSystem.h"
#include "Platform/Audio/Mixer.h"
#include "Platform/Audio/SoundStream.h"
#include "Platform/Base/Math.h"
#include "Platform/Core/FieldVisitor.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Render/Resources.h"

namespace Platform {
namespace {

// The mixer has a single music stream; this is the source that holds it.
MusicSource* playing = nullptr;

}  // namespace

// The pointer to the holder must not outlive it, because ApplyPlayingVolume follows it.
MusicSource::~MusicSource() {
    if (playing == this) {
        Stop();
    }
}

void MusicSource::SetVolume(float volume) {
    // NaN and the infinities become silence.
    volume_ = std::isfinite(volume) ? Clamp01(volume) : 0.0f;
    Apply();
}

void MusicSource::SetMute(bool mute) {
    mute_ = mute;
    Apply();
}

void MusicSource::SetIgnoreListenerVolume(bool ignore) {
    ignoreListenerVolume_ = ignore;
    Apply();
}

float MusicSource::EffectiveVolume() const {
    if (mute_) {
        return 0.0f;
    }
    return ignoreListenerVolume_ ? volume_ : volume_ * AudioListener::volume();
}

void MusicSource::Apply() const {
    if (playing == this && AudioSystem::IsOpen()) {
        Mixer::SetMusicVolume(EffectiveVolume());
    }
}

void MusicSource::Play() {
    if (!clip) {
        return;
    }
    std::unique_ptr<SoundStream> music = clip->OpenMusic();
    // Claimed even when there is no stream, so without a device isPlaying answers true until Stop.
    playing = this;
    if (music == nullptr) {
        return;  // no audio device: silent
    }
    // Set before the music is handed over, so its first block does not sound at the previous
    // source's volume.
    Apply();
    Mixer::PlayMusic(std::move(music), loop);
}

void MusicSource::Stop() {
    if (playing != this) {
        return;
    }
    if (AudioSystem::IsOpen()) {
        Mixer::StopMusic();
    }
    playing = nullptr;
}

bool MusicSource::isPlaying() const {
    if (playing != this) {
        return false;
    }
    // A piece that ended by itself is noticed through the mixer, since `playing` still points
    // here.
    return !AudioSystem::IsOpen() || Mixer::MusicPlaying();
}

void MusicSource::ApplyPlayingVolume() {
    if (playing != nullptr) {
        playing->Apply();
    }
}

}  // namespace Platform

namespace Platform {

void MusicSource::Update() {
    if (autoPlayed_) {
        return;
    }
    // Spent by the first Update even when playOnAwake is false, so switching that on later starts
    // nothing.
    autoPlayed_ = true;
    if (playOnAwake && !gameObject().destroyRequested()) {
        Play();
    }
}

void MusicSource::Fields(FieldVisitor& visitor) {
    std::string clipPath = clip ? clip->resourcePath() : "";
    visitor.Field("clip", clipPath);
    // The clip is loaded only when the visitor changed the path; a visitor that just reads leaves
    // it alone.
    if (clipPath != (clip ? clip->resourcePath() : "")) {
        clip = clipPath.empty() ? nullptr : Resources::Load<AudioClip>(clipPath);
    }
    visitor.Field("loop", loop);
    visitor.Field("playOnAwake", playOnAwake);
    float ownVolume = volume_;
    visitor.Field("volume", ownVolume);
    bool muted = mute_;
    visitor.Field("mute", muted);
    bool ignore = ignoreListenerVolume_;
    visitor.Field("ignoreListenerVolume", ignore);
    SetVolume(ownVolume);
    SetMute(muted);
    SetIgnoreListenerVolume(ignore);
}

}  // namespace Platform
