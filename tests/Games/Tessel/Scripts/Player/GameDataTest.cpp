/*
 * Checks the player's stored values through GameData and GameDataManager: tool counts, first-run
 * values, coins, the daily check-in, name and id. Values go in through the game and are read raw
 * from Preferences, or the other way round, so that both the rule and the key it is stored under
 * are held fast. Tests that walk a table make new GameFolders for each row, so no row sees what
 * another stored.
 */
#include "Games/Tessel/Scripts/Player/GameData.h"

#include "Games/Tessel/Scripts/Level/GameDataManager.h"
#include "Games/Tessel/Scripts/Level/GameFolders.h"
#include "Games/Tessel/Scripts/Player/PreferenceKeys.h"
#include "Platform/Base/Clock.h"
#include "Platform/Base/Log.h"
#include "Platform/Store/Preferences.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <optional>
#include <string>

namespace TesselGame {
namespace {

using Platform::Preferences;

// For tests that need one set of empty folders; the table tests use plain TEST and make their own.
class PlayerData : public testing::Test {
protected:
    Testing::GameFolders folders_;
};

// Results are held between 0 and INT_MAX: 1 - 5 gives 0, and INT_MAX + 1 stays INT_MAX instead of
// wrapping to a negative count. An absent count starts from 0, so adding 1 gives 1.
TEST(PlayerDataTools, CountsChangeByTheAmountAndNeverGoBelowZero) {
    struct Case {
        // The raw key as stored. "autoConnnect" has three n's in the store, and a row spelt
        // otherwise would look at another key.
        const char* key;
        void (*update)(int);
        int (*read)();
        std::optional<int> stored;
        int amount;
        int expected;
    };
    const Case cases[] = {
        {"refreshMap", GameData::UpdateRefreshMapNum, GameData::RefreshMapNum, 0, -1, 0},
        {"refreshMap", GameData::UpdateRefreshMapNum, GameData::RefreshMapNum, 2, -1, 1},
        {"autoConnnect", GameData::UpdateAutoConnectNum, GameData::AutoConnectNum, 1, -5, 0},
        {"autoConnnect", GameData::UpdateAutoConnectNum, GameData::AutoConnectNum, std::nullopt, 1,
         1},
        {"useBomb", GameData::UpdateUseBombNum, GameData::UseBombNum, 1, 1, 2},
        {"useBomb", GameData::UpdateUseBombNum, GameData::UseBombNum, INT_MAX, 1, INT_MAX},
    };
    for (const Case& c : cases) {
        Testing::GameFolders fresh;
        if (c.stored) {
            Preferences::SetInt(c.key, *c.stored);
        }
        // Starts after the raw SetInt, so the one line expected below is that of the update.
        Platform::LogCapture capture;
        c.update(c.amount);
        EXPECT_EQ(c.read(), c.expected) << c.key;
        EXPECT_EQ(Preferences::GetInt(c.key), c.expected) << c.key;
        // The value is the one after clamping, the number the amount as asked for: 1 changed by -5
        // logs value:0 number:-5.
        EXPECT_EQ(capture.Lines(), std::vector<std::string>{"set key:" + std::string(c.key) +
                                                            " value:" + std::to_string(c.expected) +
                                                            " number:" + std::to_string(c.amount)});
    }
}

TEST_F(PlayerData, TheLogLineShowsTheClampedValueAndTheAmount) {
    Preferences::SetInt("refreshMap", 0);
    Platform::LogCapture capture;
    GameData::updateToolsAvailableNumber("refreshMap", -1);
    EXPECT_TRUE(capture.Contains("set key:refreshMap value:0 number:-1"));
}

TEST_F(PlayerData, FirstRunValuesFillOnlyAbsentKeys) {
    GameData::InitGameData();
    // The fallback of -1 tells an absent key from a stored 0.
    EXPECT_EQ(Preferences::GetInt("bgm_on", -1), 1);
    EXPECT_EQ(Preferences::GetInt("actionmusic_on", -1), 1);
    EXPECT_EQ(GameData::RefreshMapNum(), 2);
    EXPECT_EQ(GameData::AutoConnectNum(), 2);
    EXPECT_EQ(GameData::UseBombNum(), 1);
    EXPECT_EQ(Preferences::GetInt("gameModel", -1), 1);
    // These two stay absent after the first run; a reader has to bring its own default for them.
    EXPECT_FALSE(Preferences::HasKey("currentGameLevel"));
    EXPECT_FALSE(Preferences::HasKey("shake_on"));

    // 2 - 2 leaves a stored 0. The second InitGameData has to go by whether the key exists: going
    // by a value of 0 would hand the tools out again.
    GameData::UpdateRefreshMapNum(-2);
    Preferences::SetInt("bgm_on", 0);
    Preferences::SetInt("gameModel", 2);
    GameData::InitGameData();
    EXPECT_EQ(GameData::RefreshMapNum(), 0) << "a used-up tool is not given back";
    EXPECT_EQ(Preferences::GetInt("bgm_on", -1), 0);
    EXPECT_EQ(Preferences::GetInt("gameModel", -1), 2);
}

// What is missing is dropped and not owed: 3 - 5 gives 0, and 10 more give 10, not 8. Unlike the
// tool counts, coins change without a log line.
TEST_F(PlayerData, CoinsNeverGoBelowZero) {
    EXPECT_EQ(GameDataManager::coinAmount(), 0);
    GameDataManager::updateCoinAmount(3);
    Platform::LogCapture capture;
    GameDataManager::updateCoinAmount(-5);
    EXPECT_EQ(GameDataManager::coinAmount(), 0);
    GameDataManager::updateCoinAmount(10);
    EXPECT_EQ(GameDataManager::coinAmount(), 10);
    EXPECT_TRUE(capture.Lines().empty());
}

TEST_F(PlayerData, CheckInIsAllowedOncePerLocalDay) {
    // 2024-03-01 23:59:00 in a zone eight hours east of UTC.
    auto clock = std::make_shared<Platform::ManualClock>(1709308740000, 8 * 3600);
    // The game has to see this clock before the first check, as both the check and the stored date
    // depend on it.
    Platform::Clock::Set(clock);
    EXPECT_TRUE(GameDataManager::canCheckIn());
    GameDataManager::CheckIn();
    EXPECT_EQ(Preferences::GetString("signInDate"), "2024-03-01");
    EXPECT_FALSE(GameDataManager::canCheckIn());
    // 23:59:59 local time, still the day of the check-in.
    clock->Advance(59.0);
    EXPECT_FALSE(GameDataManager::canCheckIn());
    // 00:00:01 on 2 March local time, but 16:00:01 on 1 March in UTC: a rule that went by UTC days
    // would still refuse here.
    clock->Advance(2.0);
    EXPECT_TRUE(GameDataManager::canCheckIn()) << "a new day from local midnight on";

    // A damaged date counts as no check-in, so it cannot shut the player out for good.
    Preferences::SetString("signInDate", "not a date");
    EXPECT_TRUE(GameDataManager::canCheckIn());
    // The fixture does not touch the clock, so the test has to put the global one back itself.
    Platform::Clock::Reset();
}

TEST_F(PlayerData, NicknameAndUserIdReadEmptyUntilWritten) {
    EXPECT_EQ(GameData::NickName(), "");
    EXPECT_EQ(GameData::UserId(), "");
    GameData::UpdateNickName("小熊猫");
    GameData::UpdateUserId("u-42");
    EXPECT_EQ(GameData::NickName(), "小熊猫");
    EXPECT_EQ(GameData::UserId(), "u-42");
    EXPECT_EQ(Preferences::GetString(PreferenceKeys::UserId.name), "u-42");
}

// The stored spellings are what an installed game already holds: a key spelt otherwise loses
// the player's values. Each key is written through the game and read back raw, and stored raw
// and read through the game.
TEST(PlayerDataKeys, KeepTheirStoredSpellings) {
    // std::function rather than the plain pointers of the tools table, because two rows further
    // down capture the time.
    struct Case {
        const char* key;
        std::function<void()> write;
        std::function<bool()> readsBack;
    };
    const Case written[] = {
        {"coinAmount", [] { GameDataManager::updateCoinAmount(7); },
         [] { return Preferences::GetInt("coinAmount") == 7; }},
        {"nickname", [] { GameData::UpdateNickName("小熊猫"); },
         [] { return Preferences::GetString("nickname") == "小熊猫"; }},
        {"userid-game", [] { GameData::UpdateUserId("u-42"); },
         [] { return Preferences::GetString("userid-game") == "u-42"; }},
        {"Rewardlimit-game", [] { GameData::UpdateRewardlimit("30"); },
         [] { return Preferences::GetString("Rewardlimit-game") == "30"; }},
        {"Interstitialadslimit-game", [] { GameData::UpdateInterstitialadslimit("60"); },
         [] { return Preferences::GetString("Interstitialadslimit-game") == "60"; }},
    };
    // The game writes and the raw key is read: a key respelt in the game leaves the raw one empty.
    for (const Case& c : written) {
        Testing::GameFolders fresh;
        c.write();
        EXPECT_TRUE(c.readsBack()) << "written by the game, not found under " << c.key;
    }

    // No manual clock is set in this test, so the two ad rows count on less than 30 s passing
    // between here and their checks.
    const std::string now = std::to_string(GameData::Timestamp());
    // The other direction: raw values as an installed game holds them, read by the game.
    const Case stored[] = {
        {"coinAmount", [] { Preferences::SetInt("coinAmount", 9); },
         [] { return GameDataManager::coinAmount() == 9; }},
        {"nickname", [] { Preferences::SetString("nickname", "熊"); },
         [] { return GameData::NickName() == "熊"; }},
        {"userid-game", [] { Preferences::SetString("userid-game", "u-7"); },
         [] { return GameData::UserId() == "u-7"; }},
        {"Rewardlimit-game", [] { Preferences::SetString("Rewardlimit-game", "45"); },
         [] { return GameData::Rewardlimit() == 45; }},
        {"Interstitialadslimit-game",
         [] { Preferences::SetString("Interstitialadslimit-game", "50"); },
         [] { return GameData::Interstitialadslimit() == 50; }},
        {"Rewardads-show-0",
         [&now] {
             // The ad rows need a limit as well. Without one it counts as 0 and the ad is allowed
             // whatever time is stored, so only a refusal proves that the time was found under its
             // key.
             Preferences::SetString("Rewardlimit-game", "30");
             Preferences::SetString("Rewardads-show-0", now);
         },
         [] { return !GameData::CanShowRewardAds("0"); }},
        {"Interstitialads-show",
         [&now] {
             Preferences::SetString("Interstitialadslimit-game", "30");
             Preferences::SetString("Interstitialads-show", now);
         },
         [] { return !GameData::CanShowInterstitailAds(); }},
    };
    for (const Case& c : stored) {
        Testing::GameFolders fresh;
        c.write();
        EXPECT_TRUE(c.readsBack()) << "stored under " << c.key << ", not read by the game";
    }
}

}  // namespace
}  // namespace TesselGame
