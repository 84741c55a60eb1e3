/*
 * Turns a clip's source, either bytes in memory or an opener, into decoded samples for effects or
 * a fresh stream for music. Samples and OpenMusic both go through Open, and both answer null while
 * the audio device is closed.
 */
#include "Platform/Audio/AudioClip.h"

#include <SDL.h>

#include <stdexcept>

#include "Platform/Audio/AudioSystem.h"
#include "Platform/Audio/SoundStream.h"
#include "Platform/Render/Resources.h"

namespace Platform {

AudioClip::AudioClip(std::string name, std::vector<std::uint8_t> bytes, std::string resourcePath)
    : name_(std::move(name)),
      resourcePath_(std::move(resourcePath)),
      bytes_(std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes))) {}

AudioClip::AudioClip(std::string name, Opener open, std::string resourcePath)
    : name_(std::move(name)), resourcePath_(std::move(resourcePath)), open_(std::move(open)) {}

std::unique_ptr<SoundStream> AudioClip::Open(const char* what) {
    // SDL_RWFromConstMem does not copy, so bytes_ must outlive the stream and is handed along with
    // it. With an opener bytes_ is null.
    SDL_RWops* stream =
        open_ ? open_() : SDL_RWFromConstMem(bytes_->data(), static_cast<int>(bytes_->size()));
    try {
        return SoundStream::Open(stream, bytes_);
    } catch (const std::runtime_error& error) {
        throw ResourceError(std::string("cannot decode ") + what + " " + name_ + ": " +
                            error.what());
    }
}

Mixer::Samples AudioClip::Samples() {
    if (!AudioSystem::IsOpen()) {
        return nullptr;
    }
    // Decoded once and then shared by later plays. If decoding throws, samples_ stays null and the
    // next call tries again.
    if (!samples_) {
        samples_ = std::make_shared<const std::vector<std::uint8_t>>(Open("sound")->ReadAll());
    }
    return samples_;
}

std::unique_ptr<SoundStream> AudioClip::OpenMusic() {
    if (!AudioSystem::IsOpen()) {
        return nullptr;
    }
    return Open("music");
}

}  // namespace Platform
