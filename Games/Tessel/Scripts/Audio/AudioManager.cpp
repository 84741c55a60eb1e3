/*
 * Keeps one music owner alive across scenes and sets the starting volumes from the stored
 * switches. The first AudioManager to start claims Instance; a later one destroys its own object
 * before it touches any audio. SceneMusic finds the source by object name on each call, so it does
 * not depend on Instance being set.
 */
#include "Games/Tessel/Scripts/Audio/AudioManager.h"

#include <stdexcept>
#include <string>

#include "Games/Tessel/Scripts/Player/GameData.h"
#include "Games/Tessel/Scripts/Player/PreferenceKeys.h"
#include "Platform/Audio/AudioListener.h"
#include "Platform/Audio/MusicSource.h"
#include "Platform/Core/GameObject.h"

namespace TesselGame {

Platform::ObjectRef<AudioManager> AudioManager::Instance;

Platform::MusicSource& AudioManager::SceneMusic() {
    Platform::GameObject* owner = Platform::GameObject::Find(ObjectName);
    auto* source = owner != nullptr ? owner->GetComponent<Platform::MusicSource>() : nullptr;
    if (source == nullptr) {
        throw std::runtime_error(std::string("no music source on ") + ObjectName);
    }
    return *source;
}

void AudioManager::Start() {
    if (Instance) {
        Platform::GameObject::Destroy(&gameObject());
        return;
    }
    Platform::GameObject::DontDestroyOnLoad(&gameObject());
    Instance = this;
    m_audioSource = gameObject().GetComponent<Platform::MusicSource>();
    if (!m_audioSource) {
        throw std::runtime_error("the audio manager " + gameObject().name + " has no music source");
    }
    // The listener volume carries the sound switch, so the music has to ignore it; otherwise
    // switching sounds off would silence the music too.
    m_audioSource->SetIgnoreListenerVolume(true);
    const bool musicOn = Read(PreferenceKeys::BgmOn) == 1;
    m_audioSource->SetVolume(musicOn ? GameData::BackgroundBgVolume() : 0.0f);
    Platform::AudioListener::SetVolume(float(Read(PreferenceKeys::ActionMusicOn)));
}

}  // namespace TesselGame
