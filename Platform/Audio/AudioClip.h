#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Audio/Mixer.h"

struct SDL_RWops;

namespace Platform {

class SoundStream;

// A sound (WAV or Ogg Vorbis), in memory or in the packaged data. It is decoded the first time
// the clip plays as an effect, once the audio device is open; music streams from its source as
// it plays, so a packaged piece is never held in memory whole.
class AudioClip {
public:
    // Opens a fresh stream over the sound each time; throws ResourceError when it cannot.
    using Opener = std::function<SDL_RWops*()>;

    // resourcePath is the packaged path it came from ("Audio/click"), if any.
    AudioClip(std::string name, std::vector<std::uint8_t> bytes, std::string resourcePath = "");
    AudioClip(std::string name, Opener open, std::string resourcePath);
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& name() const { return name_; }
    const std::string& resourcePath() const { return resourcePath_; }

    // Decoded for the effect voices; throws ResourceError when the bytes are not a sound.
    // Null when the audio device is closed.
    Mixer::Samples Samples();
    // A fresh stream for the music; same rules.
    std::unique_ptr<SoundStream> OpenMusic();

private:
    std::unique_ptr<SoundStream> Open(const char* what);

    std::string name_;
    std::string resourcePath_;
    // When it has no opener; shared with the music streams that read from it.
    std::shared_ptr<const std::vector<std::uint8_t>> bytes_;
    Opener open_;
    Mixer::Samples samples_;
};

}  // namespace Platform
