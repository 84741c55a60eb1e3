#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace TesselGame {

// An integer preference: its key, what it reads as while absent, and the value the first run
// writes (none for keys that stay absent until something writes them).
struct IntPreference {
    const char* name;
    int absentDefault;
    std::optional<int> firstRun;
};

// A text preference; absent reads as "".
struct TextPreference {
    const char* name;
};

// The one way to read and write a declared key: an absent integer reads as its absentDefault,
// an absent text as "".
int Read(const IntPreference& key);
void Write(const IntPreference& key, int value);
std::string Read(const TextPreference& key);
void Write(const TextPreference& key, std::string_view value);

// Every stored key of the game, each declared once here. The spellings are the stored ones,
// "autoConnnect" with its three n's included.
namespace PreferenceKeys {

inline constexpr IntPreference BgmOn{"bgm_on", 0, 1};
inline constexpr IntPreference ActionMusicOn{"actionmusic_on", 0, 1};
inline constexpr IntPreference RefreshMap{"refreshMap", 0, 2};
inline constexpr IntPreference AutoConnect{"autoConnnect", 0, 2};
inline constexpr IntPreference UseBomb{"useBomb", 0, 1};
// 1 easy, 2 hard.
inline constexpr IntPreference GameModel{"gameModel", 0, 1};
inline constexpr IntPreference CurrentGameLevel{"currentGameLevel", 0, std::nullopt};
inline constexpr IntPreference GameSuspendNum{"gameSuspendNum", 0, std::nullopt};
inline constexpr IntPreference ShakeOn{"shake_on", 1, std::nullopt};
inline constexpr IntPreference CoinAmount{"coinAmount", 0, std::nullopt};

// The local date of the last check-in, "yyyy-MM-dd".
inline constexpr TextPreference SignInDate{"signInDate"};
inline constexpr TextPreference NickName{"nickname"};
inline constexpr TextPreference UserId{"userid-game"};
// Decimal seconds between two ads of a kind, from the host's configuration.
inline constexpr TextPreference RewardLimit{"Rewardlimit-game"};
inline constexpr TextPreference InterstitialLimit{"Interstitialadslimit-game"};
// Followed by the ad index ("Rewardads-show-0"): decimal milliseconds since 1970 UTC of the
// last reward ad.
inline constexpr std::string_view RewardAdsShowPrefix = "Rewardads-show-";
// Decimal milliseconds since 1970 UTC of the last interstitial ad.
inline constexpr TextPreference InterstitialShow{"Interstitialads-show"};

// The keys the first run fills, in the order it writes them.
inline constexpr std::array<IntPreference, 6> FirstRun{BgmOn,       ActionMusicOn, RefreshMap,
                                                       AutoConnect, UseBomb,       GameModel};

}  // namespace PreferenceKeys
}  // namespace TesselGame
