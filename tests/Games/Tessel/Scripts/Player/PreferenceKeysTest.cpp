/*
 * Checks the typed preference keys, which carry their stored name and, for numbers, the default
 * that Read gives while nothing is stored. Each value is also read back raw by name, so Read and
 * Write cannot agree with each other on a wrong key.
 */
#include "Games/Tessel/Scripts/Player/PreferenceKeys.h"

#include <gtest/gtest.h>

#include <string>

#include "Games/Tessel/Scripts/Level/GameFolders.h"
#include "Platform/Store/Preferences.h"

namespace TesselGame {
namespace {

using Platform::Preferences;

TEST(PreferenceKeys, AnAbsentNumberReadsAsItsDefaultAndAWrittenOneAsWrittenUnderItsName) {
    struct Case {
        IntPreference key;
        int absent;
        int written;
    };
    // Write stores a number as given: -3 coins stay -3, since the floor at 0 belongs to
    // updateCoinAmount and not to the key.
    const Case cases[] = {
        {PreferenceKeys::ShakeOn, 1, 0},  // the phone shakes until told not to
        {PreferenceKeys::BgmOn, 0, 1},
        {PreferenceKeys::CoinAmount, 0, -3},
        {PreferenceKeys::CurrentGameLevel, 0, 90},
    };
    for (const Case& c : cases) {
        Testing::GameFolders fresh;
        EXPECT_EQ(Read(c.key), c.absent) << c.key.name;
        EXPECT_FALSE(Preferences::HasKey(c.key.name)) << "reading wrote " << c.key.name;
        Write(c.key, c.written);
        EXPECT_EQ(Read(c.key), c.written) << c.key.name;
        // The fallback 12345 matches no row, so a missing key cannot pass for a written one.
        EXPECT_EQ(Preferences::GetInt(c.key.name, 12345), c.written) << c.key.name;
    }
}

TEST(PreferenceKeys, AnAbsentTextReadsAsEmptyAndAWrittenOneAsWrittenUnderItsName) {
    Testing::GameFolders fresh;
    EXPECT_EQ(Read(PreferenceKeys::SignInDate), "");
    Write(PreferenceKeys::SignInDate, "2027-01-02");
    EXPECT_EQ(Read(PreferenceKeys::SignInDate), "2027-01-02");
    EXPECT_EQ(Preferences::GetString("signInDate"), "2027-01-02");
    EXPECT_EQ(Read(PreferenceKeys::NickName), "") << "one key's text is not another's";
}

}  // namespace
}  // namespace TesselGame
