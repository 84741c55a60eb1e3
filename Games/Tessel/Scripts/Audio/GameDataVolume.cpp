// The volume operations of GameData, which reach the mixer and the scene; the rest of GameData
// is plain stored values (Player/GameData.cpp).
#include "Games/Tessel/Scripts/Audio/AudioManager.h"
#include "Games/Tessel/Scripts/Player/GameData.h"
#include "Games/Tessel/Scripts/Player/PreferenceKeys.h"
#include "Platform/Audio/AudioListener.h"
#include "Platform/Audio/MusicSource.h"
#include "Platform/Store/Preferences.h"

namespace TesselGame {

void GameData::UpdateTesselVolume() {
    const IntPreference& sound = PreferenceKeys::ActionMusicOn;
    const IntPreference& music = PreferenceKeys::BgmOn;
    Platform::AudioListener::SetVolume(
        float(Platform::Preferences::GetInt(sound.name, sound.absentDefault)));
    const bool musicOn = Platform::Preferences::GetInt(music.name, music.absentDefault) == 1;
    AudioManager::SceneMusic().SetVolume(musicOn ? BackgroundBgVolume() : 0.0f);
}

}  // namespace TesselGame
