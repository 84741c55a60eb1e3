#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Platform {

// The samples the mixer works in: what it asks of the device, and what every sound is decoded
// to, so mixing is adding.
struct MixFormat {
    static constexpr int Rate = 44100;
    static constexpr SDL_AudioFormat Format = AUDIO_S16SYS;
    static constexpr int Channels = 2;
    static constexpr int FrameBytes = 2 * Channels;
};

// A WAV (PCM or float samples) or Ogg Vorbis sound, read as samples in MixFormat. It is decoded
// piece by piece as it is read, so a long piece of music is never held in memory whole.
class SoundStream {
public:
    // Takes the stream over, closed with this or at once on failure; `keep` stays alive as
    // long as the stream reads from it (the bytes under a memory stream). Throws
    // std::runtime_error with the reason when the bytes are no sound it knows.
    static std::unique_ptr<SoundStream> Open(SDL_RWops* stream,
                                             std::shared_ptr<const void> keep = nullptr);
    virtual ~SoundStream() = default;

    // Up to `size` bytes of samples (whole frames); fewer only at the end of the sound.
    virtual std::size_t Read(std::uint8_t* out, std::size_t size) = 0;
    // Back to the first sample; false when the source cannot go back.
    virtual bool Rewind() = 0;

    // Reads the rest of the sound.
    std::vector<std::uint8_t> ReadAll();
};

}  // namespace Platform
