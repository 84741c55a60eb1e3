#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

typedef struct Mix_Chunk Mix_Chunk;
typedef struct _Mix_Music Mix_Music;
struct SDL_RWops;

namespace Platform {

// A sound (WAV or Ogg Vorbis), in memory or in the packaged data. The mixer decodes it the first
// time the clip plays, once the audio device is open; music streams from its source as it plays,
// so a packaged piece is never held in memory whole.
class AudioClip {
public:
    // Opens a fresh stream over the sound each time; throws ResourceError when it cannot.
    using Opener = std::function<SDL_RWops*()>;

    // resourcePath is the packaged path it came from ("Audio/click"), if any.
    AudioClip(std::string name, std::vector<std::uint8_t> bytes, std::string resourcePath = "");
    AudioClip(std::string name, Opener open, std::string resourcePath);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& name() const { return name_; }
    const std::string& resourcePath() const { return resourcePath_; }

    // Decoded for the effect channels; throws ResourceError when the bytes are not a sound.
    // Null when the audio device is closed.
    Mix_Chunk* Chunk();
    // Decoded for the music stream; same rules.
    Mix_Music* Music();

private:
    SDL_RWops* OpenStream();

    std::string name_;
    std::string resourcePath_;
    std::vector<std::uint8_t> bytes_;  // when it has no opener
    Opener open_;
    Mix_Chunk* chunk_ = nullptr;
    Mix_Music* music_ = nullptr;
    std::uint64_t deviceSession_ = 0;  // the device opening the decoded copies belong to
};

}  // namespace Platform
