/*
 * Runs a preference store over real SQLite files in temporary folders and checks both what the
 * open store answers and what the file holds. Many tests put a file into some state, open a store
 * on it, change values and then open a second store on the same path, so that the last reading
 * comes from disk and not from memory. Two kinds of trouble get opposite treatment: something that
 * cannot be a store is kept under a ".bad-" name and a fresh store starts, while a store that is
 * busy or refuses writes keeps its values and holds changes in memory until a later write or retry
 * succeeds. Clock, shared store and writable folder are global state, so the tests that set them
 * also put them back.
 */
#include "Platform/Store/PreferenceStore.h"

#include "Platform/Assets/TemporaryFolder.h"
#include "Platform/Assets/WritableFolder.h"
#include "Platform/Base/Clock.h"
#include "Platform/Base/Log.h"
#include "Platform/Store/Preferences.h"
#include "Platform/Store/PreferencesError.h"
#include "Platform/Store/StoreWriteLock.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>

#include <sys/stat.h>

namespace Platform {
namespace {

using Testing::TemporaryFolder;

// Goes by the names of the entries directly in the folder, so a directory, pipe or link that was
// set aside counts like a file. 0 means that no store in the folder was reset.
int FilesKeptAside(const TemporaryFolder& folder) {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        count += entry.path().filename().string().find(".bad-") != std::string::npos ? 1 : 0;
    }
    return count;
}

TEST(PreferenceStore, ValuesSurviveCloseAndReopen) {
    TemporaryFolder folder;
    const std::string path = folder / "preferences.sqlite";
    {
        // The block destroys this store before the next one opens, so the values checked below
        // have to come from the file.
        PreferenceStore store(path);
        store.SetInt("refreshMap", 2);
        store.SetInt("refreshMap", 0);
        store.SetString("signInDate", "2024-03-01");
        store.SetString("nickname", "");
        store.SetInt("coinAmount", -7);
    }
    PreferenceStore store(path);
    // The fallback 5 differs from both written values: 5 would mean a lost key, 2 a lost
    // overwrite.
    EXPECT_EQ(store.GetInt("refreshMap", 5), 0) << "the overwrite, not the first value";
    EXPECT_EQ(store.GetString("signInDate"), "2024-03-01");
    EXPECT_EQ(store.GetInt("coinAmount"), -7);
    // GetString cannot show this by itself, since it answers "" for an absent key as well.
    EXPECT_TRUE(store.HasKey("nickname")) << "an empty text is still a stored value";
    EXPECT_EQ(store.GetString("nickname"), "");
}

TEST(PreferenceStore, AbsentKeysAndValuesOfTheOtherKindReadAsDefaults) {
    TemporaryFolder folder;
    PreferenceStore store(folder / "p.sqlite");
    // "12" would convert cleanly to 12, yet GetInt("text", -1) has to give -1: a value is not
    // converted to the other kind, it counts as absent.
    store.SetString("text", "12");
    store.SetInt("number", 12);
    EXPECT_FALSE(store.HasKey("shake_on"));
    EXPECT_EQ(store.GetInt("shake_on", 1), 1);
    EXPECT_EQ(store.GetString("shake_on"), "");
    EXPECT_EQ(store.GetInt("text", -1), -1);
    EXPECT_EQ(store.GetString("number"), "");
}

TEST(PreferenceStore, KeysAreDataNeverSql) {
    TemporaryFolder folder;
    PreferenceStore store(folder / "p.sqlite");
    // Pasted into a statement between quotes, this key would end the literal after x and run the
    // rest as SQL. The later reads and writes work only if the table is still there.
    const std::string hostile = "x' OR '1'='1'); DROP TABLE preferences; --";
    store.SetString(hostile, "v");
    store.SetInt("Rewardads-show-0", 1);
    EXPECT_EQ(store.GetString(hostile), "v");
    // x is the part before the quote, where a key cut short would have ended up.
    EXPECT_FALSE(store.HasKey("x"));
    EXPECT_EQ(store.GetInt("Rewardads-show-0"), 1);
    store.SetString("", "empty key");
    EXPECT_EQ(store.GetString(""), "empty key");
}

TEST(PreferenceStore, AnUnusableFileIsKeptAsideAndAFreshStoreStarts) {
    struct Case {
        const char* name;
        std::string content;
    };
    // The explicit length keeps the zero byte that ends the signature; without it the string would
    // stop at 15 characters. With the 84 bytes added below, the content is 100 bytes, the size of
    // a full SQLite file header with no pages after it.
    const std::string header = std::string("SQLite format 3\0", 16);
    for (const Case& c : {Case{"garbage", "this is not a database at all, just text\n"},
                          Case{"truncated header", header + std::string(84, '\x01')}}) {
        TemporaryFolder folder;
        const std::string path = folder.Write("preferences.sqlite", c.content);
        // Capturing starts before the store opens, so that lines logged by its constructor are
        // counted too.
        LogCapture capture(LogLevel::Error);

        PreferenceStore store(path);
        store.SetInt("useBomb", 1);
        EXPECT_EQ(store.GetInt("useBomb"), 1) << c.name;

        // An ASSERT, because the next line reads the first element and must not run on an empty
        // list.
        ASSERT_EQ(capture.Lines().size(), 1u) << c.name;
        EXPECT_NE(capture.Lines()[0].find(path), std::string::npos) << capture.Lines()[0];
        int keptAside = 0;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
            if (entry.path().filename().string().starts_with("preferences.sqlite.bad-")) {
                ++keptAside;
                // Setting aside must leave the content unchanged, byte for byte.
                EXPECT_EQ(TemporaryFolder::ReadAll(entry.path().string()), c.content);
            }
        }
        EXPECT_EQ(keptAside, 1) << c.name;
    }
}

TEST(PreferenceStore, AStoreOfAnotherShapeOrNoFileAtAllIsKeptAside) {
    struct Case {
        const char* name;
        std::function<void(const std::string& path)> make;
        const char* reason;
    };
    // Returns a maker that runs one statement on a new database. It holds just the pointer, which
    // stays valid because the arguments are string literals. A failed ASSERT inside leaves the
    // maker, not the whole test.
    const auto table = [](const char* sql) {
        return [sql](const std::string& path) {
            sqlite3* db = nullptr;
            ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
            ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
            sqlite3_close(db);
        };
    };
    const Case cases[] = {
        // Files written by some other program: a table of that name without our columns, or
        // without the key every write needs.
        {"other columns", table("CREATE TABLE preferences (name TEXT)"), "without the columns"},
        {"no primary key", table("CREATE TABLE preferences (key TEXT, value)"),
         "whose key is not its primary key"},
        {"a folder", [](const std::string& path) { std::filesystem::create_directory(path); },
         "it is a folder"},
        {"a pipe", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); },
         "not a regular file"},
        {"a link to a device",
         [](const std::string& path) { std::filesystem::create_symlink("/dev/null", path); },
         "not a regular file"},
    };
    for (const Case& c : cases) {
        TemporaryFolder folder;
        const std::string path = folder / "p.sqlite";
        c.make(path);
        LogCapture capture(LogLevel::Error);
        PreferenceStore store(path);
        EXPECT_TRUE(store.WasReset()) << c.name;
        EXPECT_FALSE(store.HasKey("bgm_on"));
        store.SetInt("bgm_on", 0);
        // Being reset is not enough: the replacement must take writes at once, with nothing left
        // waiting in memory.
        EXPECT_TRUE(store.AllStored()) << c.name;
        ASSERT_EQ(capture.Lines().size(), 1u) << c.name;
        EXPECT_NE(capture.Lines()[0].find(c.reason), std::string::npos) << capture.Lines()[0];
        EXPECT_EQ(FilesKeptAside(folder), 1) << c.name;
        // A second store on the same path reads the file while the first is still open. The
        // fallback 1 would show if the 0 had stayed in memory.
        EXPECT_EQ(PreferenceStore(path).GetInt("bgm_on", 1), 0) << c.name;
    }
}

// A store that is only busy holds the player's values: it is waited for, what cannot be written
// is kept and written once it can, and nothing is reset.
TEST(PreferenceStore, AStoreInUseKeepsItsValuesAndTakesTheChangesLater) {
    TemporaryFolder folder;
    const std::string path = folder / "preferences.sqlite";
    {
        PreferenceStore store(path);
        store.SetInt("coinAmount", 40);
    }
    PreferenceStore store(path, 20);
    // Info and above, so that both the refusal and the recovery are among the captured lines.
    LogCapture capture(LogLevel::Info);
    {
        const Testing::StoreWriteLock lock(path);
        // In WAL mode a writer does not shut out readers, so the stored 40 can be read under the
        // lock.
        EXPECT_EQ(store.GetInt("coinAmount"), 40);
        store.SetInt("coinAmount", 45);
        store.SetString("signInDate", "2024-03-02");
        EXPECT_FALSE(store.AllStored());
        EXPECT_EQ(store.GetInt("coinAmount"), 45) << "the run goes on with the change";
        EXPECT_EQ(store.GetString("signInDate"), "2024-03-02");
        EXPECT_TRUE(store.HasKey("signInDate"));
    }
    // The lock is gone by now. This ordinary write also carries the two kept changes to the file,
    // with no separate retry call.
    store.SetInt("useBomb", 1);
    EXPECT_TRUE(store.AllStored());
    // Two refused writes give one line, and the recovery gives the other.
    ASSERT_EQ(capture.Lines().size(), 2u) << ::testing::PrintToString(capture.Lines());
    EXPECT_NE(capture.Lines()[0].find("in use by another program"), std::string::npos)
        << capture.Lines()[0];
    EXPECT_NE(capture.Lines()[1].find("take changes again"), std::string::npos);

    PreferenceStore reopened(path);
    EXPECT_EQ(reopened.GetInt("coinAmount"), 45);
    EXPECT_EQ(reopened.GetString("signInDate"), "2024-03-02");
    EXPECT_EQ(reopened.GetInt("useBomb"), 1);
    EXPECT_EQ(FilesKeptAside(folder), 0);
}

// A store that cannot be written, at its open or later, is read as it stands: what changes
// waits until it takes changes again, and nothing is reset.
TEST(PreferenceStore, AStoreThatRefusesWritesAtOpenIsReadAndTakesTheChangesLater) {
    TemporaryFolder folder;
    const std::string path = folder / "preferences.sqlite";
    {
        PreferenceStore store(path);
        store.SetInt("refreshMap", 7);
    }
    {
        // An older file in the rollback journal, which a writer locks against readers too.
        const Testing::StoreWriteLock lock(path, "PRAGMA journal_mode=DELETE");
        LogCapture capture(LogLevel::Error);
        // Declared after the lock, so it is destroyed first, while the file is still locked. The 6
        // set below therefore never reaches the file, and the later blocks expect 7 again.
        PreferenceStore store(path, 20);
        EXPECT_EQ(store.GetInt("refreshMap"), 7);
        store.SetInt("refreshMap", 6);
        EXPECT_FALSE(store.AllStored());
        EXPECT_EQ(store.GetInt("refreshMap"), 6);
        EXPECT_FALSE(store.StoreKept(20)) << "still locked";
        // The open, the write and the StoreKept call all met the lock, but a single line tells of
        // it.
        ASSERT_EQ(capture.Lines().size(), 1u) << "told once";
        EXPECT_NE(capture.Lines()[0].find("in use by another program"), std::string::npos)
            << capture.Lines()[0];
        EXPECT_FALSE(store.WasReset());
    }
    {
        // The journal cannot be made beside the file: it is read all the same.
        std::filesystem::create_directory(path + "-wal");
        PreferenceStore store(path, 20);
        EXPECT_EQ(store.GetInt("refreshMap"), 7);
        store.SetInt("useBomb", 3);
        EXPECT_FALSE(store.StoreKept(20));
        std::filesystem::remove(path + "-wal");
        // The same store recovers once the obstacle is gone; it need not be reopened.
        EXPECT_TRUE(store.StoreKept(20));
    }
    PreferenceStore store(path);
    EXPECT_EQ(store.GetInt("refreshMap"), 7);
    EXPECT_EQ(store.GetInt("useBomb"), 3);
    EXPECT_EQ(FilesKeptAside(folder), 0);
}

// On a disk that is full at the first start, the file is made but nothing can be written in it.
TEST(PreferenceStore, AStoreTheDiskLetNothingBeWrittenInReadsEmptyAndTakesTheChangesLater) {
    TemporaryFolder folder;
    const std::string path = folder / "preferences.sqlite";
    // SQLite takes a file of zero length for an empty database, so this is not a file of the wrong
    // shape and must not be set aside.
    std::fclose(std::fopen(path.c_str(), "w"));
    // A folder in the place of the write-ahead log makes writes fail without needing a full disk.
    std::filesystem::create_directory(path + "-wal");
    LogCapture capture(LogLevel::Error);
    PreferenceStore store(path, 20);
    EXPECT_FALSE(store.HasKey("gameModel"));
    EXPECT_EQ(store.GetInt("gameModel", 1), 1);
    store.SetInt("gameModel", 2);
    EXPECT_EQ(store.GetInt("gameModel"), 2);
    EXPECT_FALSE(store.StoreKept(20));
    EXPECT_FALSE(store.WasReset());
    std::filesystem::remove(path + "-wal");
    EXPECT_TRUE(store.StoreKept(20));
    EXPECT_EQ(PreferenceStore(path).GetInt("gameModel"), 2);
    EXPECT_EQ(FilesKeptAside(folder), 0);
}

// Changes refused while another program writes are tried again on later frames, never waited
// for on this one.
TEST(PreferenceStore, KeptChangesAreRetriedOncePerIntervalOfTheClock) {
    TemporaryFolder folder;
    const std::string path = folder / "preferences.sqlite";
    auto clock = std::make_shared<ManualClock>(1'700'000'000'000);
    // Set before the store opens. This clock moves when the test advances it, so the retry does
    // not depend on how fast the test runs.
    Clock::Set(clock);
    PreferenceStore store(path, 20);
    {
        const Testing::StoreWriteLock lock(path);
        store.SetInt("gameModel", 2);
        store.RetryKept();
        EXPECT_FALSE(store.AllStored());
    }
    // Nothing blocks the write any more, but no time has passed on the clock, so the change stays
    // kept.
    store.RetryKept();
    EXPECT_FALSE(store.AllStored()) << "not before the interval is over";
    // Advancing by exactly the interval is enough; the retry need not wait for more.
    clock->Advance(PreferenceStore::RetrySeconds);
    store.RetryKept();
    EXPECT_TRUE(store.AllStored());
    Clock::Reset();
    EXPECT_EQ(PreferenceStore(path).GetInt("gameModel"), 2);
}

TEST(PreferenceStore, AFolderThatCannotHoldAStoreIsAnError) {
    TemporaryFolder folder;
    // There is no folder to hold either a fresh store or one set aside, so the constructor throws
    // instead of resetting or keeping changes.
    EXPECT_THROW(PreferenceStore(folder / "missing/p.sqlite"), PreferencesError);
}

TEST(Preferences, TheSharedStoreOpensInTheWritableFolder) {
    TemporaryFolder folder;
    WritableFolder::SetPath(folder.Path());
    // Drops a store that may still be open from earlier use, so that the next call opens one in
    // the new folder.
    Preferences::Close();
    // No Open call comes first: the first use opens the store at the default path.
    Preferences::SetInt("gameModel", 2);
    EXPECT_EQ(Preferences::DefaultPath(), folder / "preferences.sqlite");
    EXPECT_TRUE(std::filesystem::exists(folder / "preferences.sqlite"));

    Preferences::Open(folder / "other.sqlite");
    EXPECT_FALSE(Preferences::HasKey("gameModel"));
    Preferences::Close();
    // After Close the next use returns to the default path, not to the last one opened, and finds
    // the 2 written there.
    EXPECT_EQ(Preferences::GetInt("gameModel"), 2);
    // Closed before the folder is removed at the end of the test, so that the shared store does
    // not outlive its file.
    Preferences::Close();
    WritableFolder::Reset();
}

}  // namespace
}  // namespace Platform
