#include "Platform/Audio/AudioClip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "Platform/Audio/AudioSystem.h"
#include "Platform/Render/Resources.h"

namespace Platform {

AudioClip::AudioClip(std::string name, std::vector<std::uint8_t> bytes, std::string resourcePath)
    : name_(std::move(name)), resourcePath_(std::move(resourcePath)), bytes_(std::move(bytes)) {}

AudioClip::AudioClip(std::string name, Opener open, std::string resourcePath)
    : name_(std::move(name)), resourcePath_(std::move(resourcePath)), open_(std::move(open)) {}

SDL_RWops* AudioClip::OpenStream() {
    if (open_) {
        return open_();
    }
    // The stream reads from bytes_ while it plays; the clip outlives its playback.
    return SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size()));
}

AudioClip::~AudioClip() {
    if (music_ != nullptr) {
        Mix_FreeMusic(music_);  // halts it first when it is the one playing
    }
    if (chunk_ != nullptr) {
        Mix_FreeChunk(chunk_);
    }
}

Mix_Chunk* AudioClip::Chunk() {
    if (!AudioSystem::IsOpen()) {
        return nullptr;
    }
    if (chunk_ != nullptr && deviceSession_ != AudioSystem::Session()) {
        // Decoded for a device opened with another format; decode again.
        Mix_FreeChunk(chunk_);
        chunk_ = nullptr;
    }
    if (chunk_ == nullptr) {
        SDL_RWops* stream = OpenStream();
        chunk_ = stream != nullptr ? Mix_LoadWAV_RW(stream, 1) : nullptr;
        if (chunk_ == nullptr) {
            throw ResourceError("cannot decode sound " + name_ + ": " + Mix_GetError());
        }
        deviceSession_ = AudioSystem::Session();
    }
    return chunk_;
}

Mix_Music* AudioClip::Music() {
    if (!AudioSystem::IsOpen()) {
        return nullptr;
    }
    if (music_ == nullptr) {
        SDL_RWops* stream = OpenStream();
        music_ = stream != nullptr ? Mix_LoadMUS_RW(stream, 1) : nullptr;
        if (music_ == nullptr) {
            throw ResourceError("cannot decode music " + name_ + ": " + Mix_GetError());
        }
    }
    return music_;
}

}  // namespace Platform
