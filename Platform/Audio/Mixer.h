#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Audio/SoundStream.h"

namespace Platform {

// The sum that goes to the sound device: a few effect voices at one effects volume, and one
// music stream at a volume of its own. Our own few lines over SDL's audio device: a general
// mixing library would bring decoders for formats this game never plays (MIDI synthesis with its
// whole tree of libraries among them) into the memory of every run.
class Mixer {
public:
    static constexpr int Voices = 16;
    using Samples = std::shared_ptr<const std::vector<std::uint8_t>>;

    // Opens the device of SDL's current audio driver; "" or the reason it would not open.
    static std::string Open();
    static void Close();
    static bool IsOpen();

    // Plays samples in MixFormat on a free voice, at volume 0 to 1; false when every voice is
    // busy.
    static bool PlayEffect(Samples samples, float volume);
    // How many voices are sounding.
    static int PlayingEffects();
    // Scales every effect voice, 0 to 1; the music does not follow it.
    static void SetEffectsVolume(float volume);
    static float EffectsVolume();

    // Takes the music stream over, stopping the music that played; it plays once or, looped,
    // from its start again at its end.
    static void PlayMusic(std::unique_ptr<SoundStream> music, bool loop);
    static void StopMusic();
    static bool MusicPlaying();
    static void SetMusicVolume(float volume);
    static float MusicVolume();

    // Adds everything that sounds into `out` (silence on entry): the device's callback, and the
    // tests' way of hearing the mix without a device.
    static void Mix(std::uint8_t* out, std::size_t size);
};

}  // namespace Platform
