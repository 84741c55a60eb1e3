#pragma once

#include <memory>

#include "Platform/Core/Behaviour.h"

namespace Platform {

class AudioClip;

// The one music stream: a clip looped at its own volume. With ignoreListenerVolume (the default)
// the listener volume does not touch it, so music and effects are switched independently.
class MusicSource : public Behaviour {
public:
    MusicSource() = default;
    ~MusicSource() override;

    std::shared_ptr<AudioClip> clip;
    bool loop = true;
    // Starts in the object's first Update, after every Start of that frame, so a copy that
    // destroys itself in its Start never takes the stream from the music already playing.
    bool playOnAwake = true;

    float volume() const { return volume_; }
    void SetVolume(float volume);
    bool mute() const { return mute_; }
    void SetMute(bool mute);
    bool ignoreListenerVolume() const { return ignoreListenerVolume_; }
    void SetIgnoreListenerVolume(bool ignore);

    // Starts the clip from its beginning; takes the stream from any other source.
    void Play();
    void Stop();
    bool isPlaying() const;

    // The volume the mixer gets for this source, 0 to 1.
    float EffectiveVolume() const;
    // Re-applies the playing source's volume after the listener volume changed.
    static void ApplyPlayingVolume();

    void Update() override;
    // "clip" is a packaged path ("Audio/theme").
    void Fields(FieldVisitor& visitor) override;

private:
    void Apply() const;

    bool autoPlayed_ = false;
    float volume_ = 1.0f;
    bool mute_ = false;
    bool ignoreListenerVolume_ = true;
};

}  // namespace Platform
