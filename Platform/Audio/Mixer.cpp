/*
 * Sums the playing effects and one music stream into the blocks that SDL's audio thread asks for.
 * Calls from the game change shared state under its lock; the callback zeroes a block, and Mix
 * takes the same lock and adds to it. Voices advance only inside Mix, so progress is counted in
 * bytes handed out, not by a clock. Without a device the state still takes sounds and volumes, and
 * Mix can be called directly.
 */
#include "Platform/Audio/Mixer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <mutex>
#include <utility>

#include "Platform/Base/Math.h"

namespace Platform {
namespace {

// A voice is free exactly when `samples` is null; otherwise the shared pointer keeps the bytes
// alive while they sound. `position` counts bytes, not frames.
struct Voice {
    Mixer::Samples samples;
    std::size_t position = 0;
    float volume = 0.0f;
};

// Changed by the game's thread, read by the device's: every access holds the lock.
struct State {
    std::mutex lock;
    Voice voices[Mixer::Voices];
    float effectsVolume = 1.0f;
    std::unique_ptr<SoundStream> music;
    bool loop = false;
    float musicVolume = 1.0f;
    std::vector<std::uint8_t> musicBuffer;
};

State& Shared() {
    static State state;
    return state;
}

// Runs `action` on the state under its lock and answers what it answers.
template <typename Action>
auto Locked(Action action) {
    // The mutex is not recursive, so an action must not call a Mixer function that locks.
    State& state = Shared();
    std::lock_guard guard(state.lock);
    return action(state);
}

// Zero means closed, and is also what SDL returns when opening fails.
SDL_AudioDeviceID device = 0;

// SDL takes whole steps from 0 to 128: 0.5 becomes 64, and 0.003 rounds to 0, which is silence.
int MixVolume(float volume) {
    return static_cast<int>(std::lround(Clamp01(volume) * SDL_MIX_MAXVOLUME));
}

void Callback(void*, Uint8* out, int size) {
    // Mix adds to what is already there, so leftovers in the buffer would be heard.
    std::memset(out, 0, static_cast<std::size_t>(size));
    Mixer::Mix(out, static_cast<std::size_t>(size));
}

}  // namespace

std::string Mixer::Open() {
    if (device != 0) {
        return "";
    }
    SDL_AudioSpec wanted{};
    wanted.freq = MixFormat::Rate;
    wanted.format = MixFormat::Format;
    wanted.channels = MixFormat::Channels;
    wanted.samples = 1024;
    wanted.callback = Callback;
    SDL_AudioSpec obtained{};
    // SDL converts the mix for a device that wants another format.
    device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (device == 0) {
        return SDL_GetError();
    }
    // SDL opens a device paused; the callback runs only from here on.
    SDL_PauseAudioDevice(device, 0);
    return "";
}

void Mixer::Close() {
    if (device == 0) {
        return;
    }
    // Called without the lock: SDL waits here for a running callback, which may itself be waiting
    // for that lock.
    SDL_CloseAudioDevice(device);  // the callback has returned for good after this
    device = 0;
    Locked([](State& state) {
        for (Voice& voice : state.voices) {
            voice = Voice{};
        }
        state.music.reset();
    });
}

bool Mixer::IsOpen() {
    return device != 0;
}

bool Mixer::PlayEffect(Samples samples, float volume) {
    if (!samples || samples->empty()) {
        return true;  // nothing to hear, and nothing busy
    }
    return Locked([&](State& state) {
        for (Voice& voice : state.voices) {
            if (!voice.samples) {
                voice = Voice{std::move(samples), 0, Clamp01(volume)};
                return true;
            }
        }
        return false;
    });
}

int Mixer::PlayingEffects() {
    return Locked([](State& state) {
        return static_cast<int>(
            std::count_if(std::begin(state.voices), std::end(state.voices),
                          [](const Voice& voice) { return voice.samples != nullptr; }));
    });
}

void Mixer::SetEffectsVolume(float volume) {
    Locked([&](State& state) { state.effectsVolume = Clamp01(volume); });
}

float Mixer::EffectsVolume() {
    return Locked([](State& state) { return state.effectsVolume; });
}

void Mixer::PlayMusic(std::unique_ptr<SoundStream> music, bool loop) {
    // The old stream closes outside the lock: closing a file must not hold up the device.
    const std::unique_ptr<SoundStream> previous = Locked([&](State& state) {
        std::unique_ptr<SoundStream> old = std::move(state.music);
        state.music = std::move(music);
        state.loop = loop;
        return old;
    });
}

void Mixer::StopMusic() {
    PlayMusic(nullptr, false);
}

bool Mixer::MusicPlaying() {
    return Locked([](State& state) { return state.music != nullptr; });
}

void Mixer::SetMusicVolume(float volume) {
    Locked([&](State& state) { state.musicVolume = Clamp01(volume); });
}

float Mixer::MusicVolume() {
    return Locked([](State& state) { return state.musicVolume; });
}

void Mixer::Mix(std::uint8_t* out, std::size_t size) {
    State& state = Shared();
    std::lock_guard guard(state.lock);
    const float effects = state.effectsVolume;
    for (Voice& voice : state.voices) {
        if (!voice.samples) {
            continue;
        }
        // A finished voice is freed in the same pass, so `position` is below the size here. With
        // 4096-byte blocks, a 5000-byte effect gives 4096 bytes, then 904, and its voice is free
        // again.
        const std::size_t count = std::min(size, voice.samples->size() - voice.position);
        SDL_MixAudioFormat(out, voice.samples->data() + voice.position, MixFormat::Format,
                           static_cast<Uint32>(count), MixVolume(effects * voice.volume));
        voice.position += count;
        if (voice.position >= voice.samples->size()) {
            voice = Voice{};
        }
    }
    if (!state.music) {
        return;
    }
    state.musicBuffer.resize(size);
    std::size_t filled = 0;
    // Starts true so that a piece which ended exactly with the last block may still rewind. If a
    // looped piece has 1000 bytes left for a 4096-byte block, one read gives 1000, the rewind
    // follows, and the next read can fill the other 3096.
    bool readSinceRewind = true;
    while (filled < size) {
        const std::size_t got = state.music->Read(state.musicBuffer.data() + filled, size - filled);
        filled += got;
        readSinceRewind = readSinceRewind || got > 0;
        if (filled == size) {
            break;
        }
        // At its end a looped piece starts again; one that gives nothing after its start (an
        // empty piece) would spin here, so it ends.
        if (!state.loop || !readSinceRewind || !state.music->Rewind()) {
            state.music.reset();
            break;
        }
        readSinceRewind = false;
    }
    // Only the filled part is mixed; past it the block keeps the effects alone.
    SDL_MixAudioFormat(out, state.musicBuffer.data(), MixFormat::Format,
                       static_cast<Uint32>(filled), MixVolume(state.musicVolume));
}

}  // namespace Platform
