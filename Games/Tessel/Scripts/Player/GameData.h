#pragma once

#include <cstdint>
#include <string>

namespace TesselGame {

// The player's stored values that the screens read and change: first-run defaults, tool counts,
// nickname and user id.
class GameData {
public:
    GameData() = delete;

    // Writes each first-run value whose key is absent; a stored value, 0 included, stays.
    static void InitGameData();

    static int RefreshMapNum();
    static int AutoConnectNum();
    static int UseBombNum();
    // Add the signed amount to a tool count, never below 0 (see
    // GameDataManager::updateToolsAvailableNumber).
    static void UpdateRefreshMapNum(int num);
    static void UpdateAutoConnectNum(int num);
    static void UpdateUseBombNum(int num);

    static std::string NickName();
    static std::string UserId();
    static void UpdateNickName(const std::string& nickname);
    static void UpdateUserId(const std::string& userId);

    // Whole milliseconds since 1970-01-01 00:00:00 UTC: the unit of the stored ad times.
    static std::int64_t Timestamp();
};

}  // namespace TesselGame
