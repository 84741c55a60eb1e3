// links: tessel_rules
// A preferences file that another program, an older game or a damaged disk left with any values
// under any keys: integers beyond 32 bits, fractions, texts, bytes, nothing. One row a line,
// "<type><key>=<value>" with the type i (integer), r (fraction), t (text), b (bytes) or n (no
// value). Every reader and writer of the game's stored values copes: no failure escapes, the
// counts never drop below 0, and what the game writes reads back.
#include <sqlite3.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <string_view>

#include <unistd.h>

#include "Games/Tessel/Scripts/Level/GameDataManager.h"
#include "Games/Tessel/Scripts/Player/GameData.h"
#include "Games/Tessel/Scripts/Player/PreferenceKeys.h"
#include "Platform/Base/Clock.h"
#include "Platform/Base/Log.h"
#include "Platform/Store/Preferences.h"
#include "support/FuzzCheck.h"

using namespace TesselGame;

namespace {

constexpr std::size_t MostRows = 64;

std::filesystem::path StorePath() {
    static const std::filesystem::path path = [] {
        const std::filesystem::path memory = "/dev/shm";
        const std::filesystem::path base =
            std::filesystem::is_directory(memory) ? memory : std::filesystem::temp_directory_path();
        const std::filesystem::path folder =
            base / ("tessel_fuzz_preference_values_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        return folder / "preferences.sqlite";
    }();
    return path;
}

void Setup() {
    static const bool done = [] {
        Platform::Log::SetQuiet(true);
        // 2023-11-14 22:13:20 UTC: ad times are measured from a fixed now.
        Platform::Clock::Set(std::make_shared<Platform::ManualClock>(1'700'000'000'000));
        return true;
    }();
    (void)done;
}

void Remove(const std::filesystem::path& path) {
    std::error_code ignored;
    for (const char* suffix : {"", "-wal", "-shm"}) {
        std::filesystem::remove(path.string() + suffix, ignored);
    }
}

void Bind(sqlite3_stmt* insert, char type, std::string_view value) {
    switch (type) {
        case 'i':
            sqlite3_bind_int64(insert, 2, std::strtoll(std::string(value).c_str(), nullptr, 10));
            break;
        case 'r':
            sqlite3_bind_double(insert, 2, std::strtod(std::string(value).c_str(), nullptr));
            break;
        case 'b':
            sqlite3_bind_blob(insert, 2, value.data(), static_cast<int>(value.size()),
                              SQLITE_TRANSIENT);
            break;
        case 'n':
            sqlite3_bind_null(insert, 2);
            break;
        default:
            sqlite3_bind_text(insert, 2, value.data(), static_cast<int>(value.size()),
                              SQLITE_TRANSIENT);
    }
}

// The rows of the input in a table of the store's name, its value column without a type or a
// constraint, as a file from elsewhere may have it.
void WriteRows(const std::filesystem::path& path, std::string_view input) {
    sqlite3* db = nullptr;
    FUZZ_CHECK(sqlite3_open(path.c_str(), &db) == SQLITE_OK);
    FUZZ_CHECK(sqlite3_exec(db, "CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL, value)",
                            nullptr, nullptr, nullptr) == SQLITE_OK);
    sqlite3_stmt* insert = nullptr;
    FUZZ_CHECK(sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO preferences VALUES (?1, ?2)", -1,
                                  &insert, nullptr) == SQLITE_OK);
    for (std::size_t rows = 0; !input.empty() && rows < MostRows; ++rows) {
        const std::size_t end = input.find('\n');
        const std::string_view line = input.substr(0, end);
        input = end == std::string_view::npos ? std::string_view() : input.substr(end + 1);
        if (line.empty()) {
            continue;
        }
        const std::size_t equals = line.find('=', 1);
        const std::string_view key =
            line.substr(1, equals == std::string_view::npos ? std::string_view::npos : equals - 1);
        const std::string_view value =
            equals == std::string_view::npos ? std::string_view() : line.substr(equals + 1);
        sqlite3_bind_text(insert, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        Bind(insert, line.front(), value);
        sqlite3_step(insert);
        sqlite3_reset(insert);
        sqlite3_clear_bindings(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_close(db);
}

void ReadEverything() {
    (void)GameData::RefreshMapNum();
    (void)GameData::AutoConnectNum();
    (void)GameData::UseBombNum();
    (void)GameData::NickName();
    (void)GameData::UserId();
    (void)GameData::Rewardlimit();
    (void)GameData::Interstitialadslimit();
    (void)GameData::CanShowRewardAds("0");
    (void)GameData::CanShowInterstitailAds();
    (void)GameDataManager::coinAmount();
    (void)GameDataManager::canCheckIn();
    for (const IntPreference& key : {PreferenceKeys::BgmOn, PreferenceKeys::ActionMusicOn,
                                     PreferenceKeys::GameModel, PreferenceKeys::CurrentGameLevel,
                                     PreferenceKeys::GameSuspendNum, PreferenceKeys::ShakeOn}) {
        (void)Platform::Preferences::GetInt(key.name, key.absentDefault);
    }
}

void CheckWrites() {
    GameData::InitGameData();
    for (const IntPreference& key : PreferenceKeys::FirstRun) {
        FUZZ_CHECK(Platform::Preferences::HasKey(key.name));
    }
    // A count changes by the amount, within 0 and the largest int: a damaged negative count
    // given one more tool is 0, as any count below 0 reads.
    const std::int64_t autoConnect = GameData::AutoConnectNum();
    GameData::UpdateRefreshMapNum(-1);
    GameData::UpdateAutoConnectNum(1);
    GameData::UpdateUseBombNum(-3);
    FUZZ_CHECK(GameData::RefreshMapNum() >= 0);
    FUZZ_CHECK(GameData::AutoConnectNum() ==
               std::clamp<std::int64_t>(autoConnect + 1, 0, std::numeric_limits<int>::max()));
    FUZZ_CHECK(GameData::UseBombNum() >= 0);
    GameDataManager::updateCoinAmount(-5);
    FUZZ_CHECK(GameDataManager::coinAmount() >= 0);
    GameDataManager::CheckIn();
    FUZZ_CHECK(!GameDataManager::canCheckIn());
    GameData::UpdateNickName("熊猫");
    FUZZ_CHECK(GameData::NickName() == "熊猫");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Setup();
    const std::filesystem::path path = StorePath();
    Remove(path);
    WriteRows(path, std::string_view(reinterpret_cast<const char*>(data), size));
    try {
        Platform::Preferences::Open(path.string());
        ReadEverything();
        CheckWrites();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "unexpected failure: %s\n", error.what());
        std::abort();
    }
    Platform::Preferences::Close();
    return 0;
}
