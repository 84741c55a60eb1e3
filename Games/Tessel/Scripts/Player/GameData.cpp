/*
 * Keeps the player's tool counts, names and ad limits in the preferences and decides from them
 * whether an ad may be shown yet. Limits are stored as the text that came in and parsed only when
 * read, while ad times are stored as Unix milliseconds in text. The ad checks write nothing: the
 * play screen stores the interstitial's time when the ad closes. Both times and checks use
 * Timestamp, so they share one clock.
 */
#include "Games/Tessel/Scripts/Player/GameData.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>

#include "Games/Tessel/Scripts/Player/PreferenceKeys.h"
#include "Games/Tessel/Scripts/Player/StoredCount.h"
#include "Platform/Base/Clock.h"
#include "Platform/Base/Log.h"
#include "Platform/Store/Preferences.h"

namespace TesselGame {
namespace {

// Accepts the text only if all of it is one number that fits the type. "30" passes; "", " 30",
// "+30", "30s" and a number too large for the type give none.
template <class Number>
std::optional<Number> WholeNumber(std::string_view text) {
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc{} || stop != end) {
        return std::nullopt;
    }
    return value;
}

// The result is in seconds. The fallback of 0 holds nothing back, since no elapsed time is below 0
// ms.
int Limit(const TextPreference& key) {
    const std::string text = Read(key);
    if (std::optional<int> limit = WholeNumber<int>(text)) {
        return *limit;
    }
    // The host sending no limit is the normal case on the desktop; a limit it sent that cannot
    // be read is a fault worth a warning.
    const std::string line = std::string("no whole number of seconds under ") + key.name + " (\"" +
                             text + "\"): ads of the kind are not held back";
    if (text.empty()) {
        Platform::Log::Info(line);
    } else {
        Platform::Log::Warning(line);
    }
    return 0;
}

// Decimals the way the log lines show seconds: the shortest text that reads back the same.
std::string Decimal(float value) {
    char text[32];
    const auto [end, error] = std::to_chars(text, text + sizeof text, value);
    // to_chars writes no closing zero, so the string is built from the two ends of the written
    // text.
    return std::string(text, error == std::errc{} ? end : text);
}

// Milliseconds between the time stored under key and now, either way round, held as the float
// the check compares; none when no usable time is stored.
std::optional<float> SinceLastAd(const std::string& key) {
    const std::string stored = Platform::Preferences::GetString(key);
    if (stored.empty()) {
        return std::nullopt;
    }
    const std::optional<std::int64_t> time = WholeNumber<std::int64_t>(stored);
    if (!time) {
        Platform::Log::Warning("the ad time under " + key + " is no whole number (\"" + stored +
                               "\"): it counts as none");
        return std::nullopt;
    }
    // In unsigned arithmetic: any stored number, the least included, has a distance to now.
    const std::int64_t now = GameData::Timestamp();
    // Wraps to the right distance even below zero: now = 5 and a stored -3 give 5 - (2^64 - 3),
    // which is 8. A stored time ahead of the clock counts by its distance as well, so setting the
    // clock back does not block ads until it catches up.
    const auto later = static_cast<std::uint64_t>(std::max(now, *time));
    const auto earlier = static_cast<std::uint64_t>(std::min(now, *time));
    // A float holds whole milliseconds exactly up to 16,777,216, about 4.6 hours; longer gaps are
    // rounded.
    return static_cast<float>(later - earlier);
}

bool ShorterThan(float elapsed, int limitSeconds) {
    // Widened before the multiplication, as a limit of 3,000,000 s would overflow a 32-bit int in
    // milliseconds. A gap equal to the limit is long enough: 30,000 ms passes a limit of 30.
    return elapsed < static_cast<float>(static_cast<std::int64_t>(limitSeconds) * 1000);
}

}  // namespace

// Has to run before the first change of a tool count. updateToolsAvailableNumber creates a missing
// key, and a key that exists no longer gets its first-run value here.
void GameData::InitGameData() {
    for (const IntPreference& key : PreferenceKeys::FirstRun) {
        if (!Platform::Preferences::HasKey(key.name)) {
            // Every entry of FirstRun must carry a first-run value, since it is read without a
            // test.
            Write(key, *key.firstRun);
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

void GameData::updateToolsAvailableNumber(const std::string& key, int number) {
    // The number is a change, not a new total: a negative one spends tools. A missing key counts
    // as 0.
    const int value = AddClamped(Platform::Preferences::GetInt(key, 0), number);
    Platform::Log::Info("set key:" + key + " value:" + std::to_string(value) +
                        " number:" + std::to_string(number));
    Platform::Preferences::SetInt(key, value);
}

void GameData::UpdateRefreshMapNum(int num) {
    updateToolsAvailableNumber(PreferenceKeys::RefreshMap.name, num);
}

void GameData::UpdateAutoConnectNum(int num) {
    updateToolsAvailableNumber(PreferenceKeys::AutoConnect.name, num);
}

void GameData::UpdateUseBombNum(int num) {
    updateToolsAvailableNumber(PreferenceKeys::UseBomb.name, num);
}

std::string GameData::NickName() {
    return Read(PreferenceKeys::NickName);
}

std::string GameData::UserId() {
    return Read(PreferenceKeys::UserId);
}

void GameData::UpdateNickName(const std::string& nickname) {
    Write(PreferenceKeys::NickName, nickname);
}

void GameData::UpdateUserId(const std::string& userId) {
    Write(PreferenceKeys::UserId, userId);
}

int GameData::Rewardlimit() {
    return Limit(PreferenceKeys::RewardLimit);
}

void GameData::UpdateRewardlimit(const std::string& limit) {
    Write(PreferenceKeys::RewardLimit, limit);
}

int GameData::Interstitialadslimit() {
    return Limit(PreferenceKeys::InterstitialLimit);
}

void GameData::UpdateInterstitialadslimit(const std::string& limit) {
    Write(PreferenceKeys::InterstitialLimit, limit);
}

bool GameData::CanShowRewardAds(const std::string& adsIndex) {
    // Each adsIndex has its own stored time, so an ad of one does not hold back another, though
    // all share one limit.
    const std::optional<float> since =
        SinceLastAd(std::string(PreferenceKeys::RewardAdsShowPrefix) + adsIndex);
    // With no usable time the ad is allowed without reading the limit.
    if (!since) {
        return true;
    }
    const int limit = Rewardlimit();
    const std::string elapsed = Decimal(*since / 1000.0f);
    Platform::Log::Info("厂商:" + adsIndex + "  广告间隔时间:" + elapsed +
                        "秒 系统限制时间:" + std::to_string(limit) + "秒");
    if (ShorterThan(*since, limit)) {
        Platform::Log::Info("激励广告时间间隔太短:" + elapsed +
                            " 最小间隔:" + std::to_string(limit) + "秒");
        return false;
    }
    return true;
}

// The same test as for reward ads, with a single stored time for all interstitials, and it logs
// the gap only when the ad is held back.
bool GameData::CanShowInterstitailAds() {
    const std::optional<float> since = SinceLastAd(PreferenceKeys::InterstitialShow.name);
    if (!since) {
        return true;
    }
    const int limit = Interstitialadslimit();
    if (!ShorterThan(*since, limit)) {
        return true;
    }
    Platform::Log::Info("插屏广告时间间隔太短:" + Decimal(*since / 1000.0f) +
                        " 最小间隔:" + std::to_string(limit) + "秒");
    return false;
}

std::int64_t GameData::Timestamp() {
    return Platform::Clock::UnixMillis();
}

}  // namespace TesselGame
