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
    // Adds number to the tool count under key, never below 0, and logs
    // "set key:{key} value:{new value} number:{number}".
    static void updateToolsAvailableNumber(const std::string& key, int number);
    // Add the signed amount to one tool's count, as updateToolsAvailableNumber.
    static void UpdateRefreshMapNum(int num);
    static void UpdateAutoConnectNum(int num);
    static void UpdateUseBombNum(int num);

    static std::string NickName();
    static std::string UserId();
    static void UpdateNickName(const std::string& nickname);
    static void UpdateUserId(const std::string& userId);

    // The least seconds between two reward ads and between two interstitials, as the host's
    // configuration gave them. A limit that is absent or not a whole number reads as 0 (no
    // pause) with a warning naming its key, so a host that never sent a configuration cannot
    // block the ads for good. The updates store the text as it came.
    static int Rewardlimit();
    static void UpdateRewardlimit(const std::string& limit);
    static int Interstitialadslimit();
    static void UpdateInterstitialadslimit(const std::string& limit);

    // Whether the last ad of the kind is long enough ago: yes when no time is stored under
    // "Rewardads-show-" + adsIndex (or "Interstitialads-show"), else whether the distance to now,
    // either way round, is at least the limit. A stored time that is no whole number counts as
    // none, with a warning: a damaged mark must not block the ads for good.
    static bool CanShowRewardAds(const std::string& adsIndex);
    static bool CanShowInterstitailAds();

    // The music's volume while it is switched on; every place that turns the music on uses it.
    static constexpr float BackgroundBgVolume() { return 0.2f; }
    // Applies the stored switches: the global sound volume becomes "actionmusic_on" (1 or 0)
    // and the music source of "TesselAudioManager" plays at BackgroundBgVolume() or 0 by
    // "bgm_on". Throws, after setting the global volume, when the scene has no audio manager.
    // It reaches the mixer, so it is built with the audio classes, not with the rules.
    static void UpdateTesselVolume();

    // Whole milliseconds since 1970-01-01 00:00:00 UTC: the unit of the stored ad times.
    static std::int64_t Timestamp();
};

}  // namespace TesselGame
