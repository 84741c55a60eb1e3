// The volume operations of GameData, which reach the mixer and the scene; the rest of GameData
// is plain stored values (Player/GameData.cpp).
#include "Games/Tessel/Scripts/Audio/AudioManager.h"
#include "Games/Tessel/Scripts/Player/GameData.h"
#include "Games/Tessel/Scripts/Player/PreferenceKeys.h"
#include "Platform/Audio/AudioListener.h"
#include "Platform/Audio/MusicSource.h"

namespace TesselGame {

void GameData::UpdateTesselVolume() {
    Platform::AudioListener::SetVolume(float(Read(PreferenceKeys::ActionMusicOn)));
    const bool musicOn = Read(PreferenceKeys::BgmOn) == 1;
    AudioManager::SceneMusic().SetVolume(musicOn ? BackgroundBgVolume() : 0.0f);
}

}  // namespace TesselGame
