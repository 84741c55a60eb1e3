/*
 * Checks when GameData lets an ad be shown, given a limit in whole seconds and the time of the
 * last ad in milliseconds, both stored as text in Preferences. Reward ads and interstitials go by
 * separate keys. The time comes from a manual clock, so distances are exact to the millisecond,
 * and captured log lines are compared along with the answers.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Games/Tessel/Scripts/Level/GameFolders.h"
#include "Games/Tessel/Scripts/Player/GameData.h"
#include "Platform/Base/Clock.h"
#include "Platform/Base/Log.h"
#include "Platform/Store/Preferences.h"

namespace TesselGame {
namespace {

using Platform::Preferences;

// In milliseconds. Being fixed, it makes the seconds in the expected log lines exact, such as
// 29.5.
constexpr std::int64_t Now = 1'767'000'000'000;

// The clock is shared with Platform::Clock, so advancing clock_ moves the time that GameData sees.
class AdPacing : public testing::Test {
protected:
    AdPacing() : clock_(std::make_shared<Platform::ManualClock>(Now)) {
        Platform::Clock::Set(clock_);
    }
    // The clock is global to the process: without the reset, later tests would run on the fixed
    // time.
    ~AdPacing() override { Platform::Clock::Reset(); }

    // With nullopt the key stays absent, which is a different case from a stored empty text.
    static void Store(const char* key, std::optional<std::string> value) {
        if (value) {
            Preferences::SetString(key, *value);
        }
    }

    Testing::GameFolders folders_;
    std::shared_ptr<Platform::ManualClock> clock_;
};

TEST_F(AdPacing, RewardAdsKeepTheirLeastIntervalEitherWayRound) {
    struct Case {
        const char* what;
        std::optional<std::string> limit;
        std::optional<std::string> lastShown;
        bool allowed;
        std::vector<std::string> lines;
    };
    // A negative argument gives a time in the future: ago(-10'000) is Now + 10'000, as if the
    // clock had been set back since.
    const auto ago = [](std::int64_t millis) { return std::to_string(Now - millis); };
    // The distance counts without its sign and the limit itself is enough: 29.5 s is refused and
    // 30 s allowed, 10 s ahead is refused and 40 s ahead allowed. With no readable time there is
    // nothing to measure, so the ad is allowed and the log has no interval line.
    const Case cases[] = {
        {"fresh install, no limit: the limit is not read", std::nullopt, std::nullopt, true, {}},
        {"29.5 s ago with a limit of 30",
         "30",
         ago(29'500),
         false,
         {"厂商:0  广告间隔时间:29.5秒 系统限制时间:30秒",
          "激励广告时间间隔太短:29.5 最小间隔:30秒"}},
        {"exactly 30 s ago",
         "30",
         ago(30'000),
         true,
         {"厂商:0  广告间隔时间:30秒 系统限制时间:30秒"}},
        {"clock set back by 10 s",
         "30",
         ago(-10'000),
         false,
         {"厂商:0  广告间隔时间:10秒 系统限制时间:30秒", "激励广告时间间隔太短:10 最小间隔:30秒"}},
        {"clock set back by more than the limit",
         "30",
         ago(-40'000),
         true,
         {"厂商:0  广告间隔时间:40秒 系统限制时间:30秒"}},
        {"a limit never sent counts as 0",
         std::nullopt,
         ago(1'000),
         true,
         {"no whole number of seconds under Rewardlimit-game (\"\"): ads of the kind are not held "
          "back",
          "厂商:0  广告间隔时间:1秒 系统限制时间:0秒"}},
        {"a limit that is no whole number counts as 0",
         "30s",
         ago(1'000),
         true,
         {"no whole number of seconds under Rewardlimit-game (\"30s\"): ads of the kind are not "
          "held back",
          "厂商:0  广告间隔时间:1秒 系统限制时间:0秒"}},
        {"a damaged time counts as none",
         "30",
         "yesterday",
         true,
         {"the ad time under Rewardads-show-0 is no whole number (\"yesterday\"): it counts as "
          "none"}},
    };
    for (const Case& c : cases) {
        // Each case needs empty preferences, as Store leaves an absent value alone and one from
        // the case before would count.
        Testing::GameFolders fresh;
        Store("Rewardlimit-game", c.limit);
        Store("Rewardads-show-0", c.lastShown);
        Platform::LogCapture log;
        EXPECT_EQ(GameData::CanShowRewardAds("0"), c.allowed) << c.what;
        EXPECT_EQ(log.Lines(), c.lines) << c.what;
        EXPECT_EQ(Preferences::GetString("Rewardads-show-0"), c.lastShown.value_or(""))
            << c.what << ": the check changed the stored time";
    }
}

TEST_F(AdPacing, InterstitialsKeepTheirOwnIntervalWithOneLogLine) {
    Preferences::SetString("Interstitialadslimit-game", "60");
    // Unlike the interstitial limit on purpose: if this 5 were used by mistake, 59 s would be
    // enough and the first check would pass.
    Preferences::SetString("Rewardlimit-game", "5");
    Preferences::SetString("Interstitialads-show", std::to_string(Now - 59'000));
    {
        Platform::LogCapture log;
        EXPECT_FALSE(GameData::CanShowInterstitailAds());
        EXPECT_EQ(log.Lines(), std::vector<std::string>{"插屏广告时间间隔太短:59 最小间隔:60秒"});
    }
    // 59 s and one more make exactly 60, the first moment at which the ad is allowed.
    clock_->Advance(1.0);
    Platform::LogCapture log;
    EXPECT_TRUE(GameData::CanShowInterstitailAds());
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_TRUE(GameData::CanShowRewardAds("0")) << "the reward mark is its own";
}

// No limit from the host is the desktop's normal case and no fault; a limit that came and
// cannot be read is one.
TEST_F(AdPacing, OnlyALimitThatCameMalformedIsWarnedOf) {
    const struct {
        std::optional<std::string> limit;
        bool warned;
    } cases[] = {{std::nullopt, false}, {"", false}, {"60s", true}};
    for (const auto& c : cases) {
        Testing::GameFolders fresh;
        Store("Interstitialadslimit-game", c.limit);
        // One second ago would be refused under a limit of 60, so the ad being allowed shows that
        // "60s" counts as 0 and not as its leading digits.
        Preferences::SetString("Interstitialads-show", std::to_string(Now - 1'000));
        Platform::LogCapture warnings(Platform::LogLevel::Warning);
        Platform::LogCapture info(Platform::LogLevel::Info);
        EXPECT_TRUE(GameData::CanShowInterstitailAds());
        EXPECT_EQ(warnings.Lines().size(), c.warned ? 1u : 0u) << c.limit.value_or("(none)");
        EXPECT_EQ(info.Lines().size(), 1u) << "the line is kept in the log either way";
    }
}

// The text is stored untouched and judged only on reading: the space in " 30" survives in the
// store and makes the number read as 0.
TEST_F(AdPacing, LimitsAreStoredAsTheyCameAndReadAsWholeNumbers) {
    GameData::UpdateRewardlimit("60");
    GameData::UpdateInterstitialadslimit(" 30");
    EXPECT_EQ(Preferences::GetString("Rewardlimit-game"), "60");
    EXPECT_EQ(Preferences::GetString("Interstitialadslimit-game"), " 30");
    EXPECT_EQ(GameData::Rewardlimit(), 60);
    EXPECT_EQ(GameData::Interstitialadslimit(), 0);
}

TEST_F(AdPacing, TimestampIsTheClocksMillisecondsSince1970) {
    EXPECT_EQ(GameData::Timestamp(), Now);
    // Advance takes seconds, the timestamp is in milliseconds: 0.25 becomes 250.
    clock_->Advance(0.25);
    EXPECT_EQ(GameData::Timestamp(), Now + 250);
}

// A stored time is outside input: the least and the largest 64-bit numbers are as long ago as
// any, however the distance to now is taken.
TEST_F(AdPacing, StoredTimesAtTheEdgesOfTheNumbersCountAsLongAgo) {
    // Now minus the least number does not fit in 64 signed bits, and such an overflow is undefined
    // in C++, so a plain subtraction would not do for it.
    for (const char* stored : {"-9223372036854775808", "9223372036854775807"}) {
        Preferences::SetString("Rewardlimit-game", "30");
        Preferences::SetString("Rewardads-show-0", stored);
        EXPECT_TRUE(GameData::CanShowRewardAds("0")) << stored;
        Preferences::SetString("Interstitialadslimit-game", "30");
        Preferences::SetString("Interstitialads-show", stored);
        EXPECT_TRUE(GameData::CanShowInterstitailAds()) << stored;
    }
}

}  // namespace
}  // namespace TesselGame
