/*
 * Turns a failure to prepare a level's record into a refusal that the caller can test for. Three
 * kinds of error are caught, and each goes through one helper that logs it, shows a toast and
 * yields an empty result. Other exceptions pass on to the caller.
 */
#include "Games/Tessel/Scripts/Scene/LevelGate.h"

#include <string>

#include "Games/Tessel/Scripts/Level/GameDataManager.h"
#include "Games/Tessel/Scripts/Level/LevelDataError.h"
#include "Games/Tessel/Scripts/Scene/PlayerNotices.h"
#include "Games/Tessel/Scripts/Scene/RunningView.h"
#include "Platform/Assets/FileError.h"
#include "Platform/Base/Log.h"
#include "Platform/Store/PreferencesError.h"
#include "SSTools/Scripts/SSTools.h"

namespace TesselGame {
namespace {

// The log gets the raw reason; the toast gets a translated text chosen by the error's type.
std::optional<MapInfo> Refuse(int gameLevels, const std::exception& reason) {
    Platform::Log::Error(reason.what());
    SSTools::ShowMessage(PlayerNotices::LevelUnavailableText(gameLevels, reason), SSTools::bottom,
                         SSTools::threeSecond);
    return std::nullopt;
}

}  // namespace

std::optional<MapInfo> LevelGate::Open(int gameLevels) {
    try {
        return GameDataManager::PlayableMapInfo(gameLevels, RunningView());
    } catch (const LevelDataError& error) {
        return Refuse(gameLevels, error);
    } catch (const Platform::FileError& error) {
        return Refuse(gameLevels, error);
    } catch (const Platform::PreferencesError& error) {
        return Refuse(gameLevels, error);
    }
}

}  // namespace TesselGame
