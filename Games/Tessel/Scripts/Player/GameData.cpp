#include "Games/Tessel/Scripts/Player/GameData.h"

#include "Games/Tessel/Scripts/Level/GameDataManager.h"
#include "Games/Tessel/Scripts/Player/PreferenceKeys.h"
#include "Platform/Base/Clock.h"
#include "Platform/Store/Preferences.h"

namespace TesselGame {
namespace {

int Read(const IntPreference& key) {
    return Platform::Preferences::GetInt(key.name, key.absentDefault);
}

}  // namespace

void GameData::InitGameData() {
    for (const IntPreference& key : PreferenceKeys::FirstRun) {
        if (!Platform::Preferences::HasKey(key.name)) {
            Platform::Preferences::SetInt(key.name, *key.firstRun);
        }
    }
}

int GameData::RefreshMapNum() {
    return Read(PreferenceKeys::RefreshMap);
}
int GameData::AutoConnectNum() {
    return Read(PreferenceKeys::AutoConnect);
}
int GameData::UseBombNum() {
    return Read(PreferenceKeys::UseBomb);
}

void GameData::UpdateRefreshMapNum(int num) {
    GameDataManager::updateToolsAvailableNumber(PreferenceKeys::RefreshMap.name, num);
}

void GameData::UpdateAutoConnectNum(int num) {
    GameDataManager::updateToolsAvailableNumber(PreferenceKeys::AutoConnect.name, num);
}

void GameData::UpdateUseBombNum(int num) {
    GameDataManager::updateToolsAvailableNumber(PreferenceKeys::UseBomb.name, num);
}

std::string GameData::NickName() {
    return Platform::Preferences::GetString(PreferenceKeys::NickName.name);
}

std::string GameData::UserId() {
    return Platform::Preferences::GetString(PreferenceKeys::UserId.name);
}

void GameData::UpdateNickName(const std::string& nickname) {
    Platform::Preferences::SetString(PreferenceKeys::NickName.name, nickname);
}

void GameData::UpdateUserId(const std::string& userId) {
    Platform::Preferences::SetString(PreferenceKeys::UserId.name, userId);
}

std::int64_t GameData::Timestamp() {
    return Platform::Clock::UnixMillis();
}

}  // namespace TesselGame
