#pragma once

#include "Platform/Core/Behaviour.h"
#include "Platform/Core/ObjectRef.h"

namespace Platform {
class MusicSource;
}

namespace TesselGame {

// The owner of the background music, on "TesselAudioManager" beside its music source. The
// first one lives on across scene changes; a copy in a later scene removes itself so the music
// that already plays goes on without a restart.
class AudioManager : public Platform::Behaviour {
public:
    static constexpr const char* ObjectName = "TesselAudioManager";

    // The live audio manager; empty until the first one has started.
    static Platform::ObjectRef<AudioManager> Instance;

    Platform::ObjectRef<Platform::MusicSource> m_audioSource;

    // The music source of the object the scene finds as "TesselAudioManager"; throws when
    // there is none.
    static Platform::MusicSource& SceneMusic();

    void Start() override;
};

}  // namespace TesselGame
