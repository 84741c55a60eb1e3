#pragma once

#include <memory>

namespace Platform {

class AudioClip;

// The one music stream: a clip looped at its own volume. With ignoreListenerVolume (the default)
// the listener volume does not touch it, so music and effects are switched independently.
class MusicSource {
public:
    MusicSource() = default;
    ~MusicSource();
    MusicSource(const MusicSource&) = delete;
    MusicSource& operator=(const MusicSource&) = delete;

    std::shared_ptr<AudioClip> clip;
    bool loop = true;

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

private:
    void Apply() const;

    float volume_ = 1.0f;
    bool mute_ = false;
    bool ignoreListenerVolume_ = true;
};

}  // namespace Platform
