/*
 * Runs the preference store on real SQLite files in temporary folders and checks what survives a
 * reopen, what absent keys read as and how trouble with the file is handled. A store closes when
 * its scope ends, and opening the same path again shows what reached the file. Two kinds of
 * trouble are kept apart: an unusable file is kept under a name with ".bad-" while an empty store
 * takes its place, but a file locked by another connection keeps its name and its values. The last
 * test goes through the shared store, whose default path follows the writable folder.
 */
#include "Platform/Store/PreferenceStore.h"

#include "Platform/Assets/TemporaryFolder.h"
#include "Platform/Assets/WritableFolder.h"
#include "Platform/Base/Log.h"
#include "Platform/Store/Preferences.h"
#include "Platform/Store/PreferencesError.h"
#include "Platform/Store/StoreWriteLock.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>

namespace Platform {
namespace {

using Testing::TemporaryFolder;

TEST(PreferenceStore, ValuesSurviveCloseAndReopen) {
    TemporaryFolder folder;
    const std::string path = folder / "preferences.sqlite";
    {
        PreferenceStore store(path);
        store.SetInt("refreshMap", 2);
        store.SetInt("refreshMap", 0);
        store.SetString("signInDate", "2024-03-01");
        store.SetString("nickname", "");
        store.SetInt("coinAmount", -7);
    }
    PreferenceStore store(path);
    // The default of 5 differs from both written values, so 0 can only be the stored one.
    EXPECT_EQ(store.GetInt("refreshMap", 5), 0) << "the overwrite, not the first value";
    EXPECT_EQ(store.GetString("signInDate"), "2024-03-01");
    EXPECT_EQ(store.GetInt("coinAmount"), -7);
    // GetString gives "" for an absent key as well, so only HasKey can tell the two apart.
    EXPECT_TRUE(store.HasKey("nickname")) << "an empty text is still a stored value";
    EXPECT_EQ(store.GetString("nickname"), "");
}

TEST(PreferenceStore, AbsentKeysAndValuesOfTheOtherKindReadAsDefaults) {
    TemporaryFolder folder;
    PreferenceStore store(folder / "p.sqlite");
    store.SetString("text", "12");
    store.SetInt("number", 12);
    EXPECT_FALSE(store.HasKey("shake_on"));
    EXPECT_EQ(store.GetInt("shake_on", 1), 1);
    EXPECT_EQ(store.GetString("shake_on"), "");
    // Kinds are not converted: the text "12" read as a number gives the default -1, not 12.
    EXPECT_EQ(store.GetInt("text", -1), -1);
    EXPECT_EQ(store.GetString("number"), "");
}

TEST(PreferenceStore, KeysAreDataNeverSql) {
    TemporaryFolder folder;
    PreferenceStore store(folder / "p.sqlite");
    // Pasted into a statement, this key would end the quoted text and drop the table. The reads
    // below work only if it is handled as a plain value and the table is still there.
    const std::string hostile = "x' OR '1'='1'); DROP TABLE preferences; --";
    store.SetString(hostile, "v");
    store.SetInt("Rewardads-show-0", 1);
    EXPECT_EQ(store.GetString(hostile), "v");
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
    // The explicit length keeps the zero byte that ends the signature, where a plain C string
    // would stop. 16 + 84 makes 100 bytes, the size of an SQLite file header, so the second case
    // starts like a database but has nothing usable after the signature.
    const std::string header = std::string("SQLite format 3\0", 16);
    for (const Case& c : {Case{"garbage", "this is not a database at all, just text\n"},
                          Case{"truncated header", header + std::string(84, '\x01')}}) {
        TemporaryFolder folder;
        const std::string path = folder.Write("preferences.sqlite", c.content);
        // The capture must begin before the store opens, because opening is what logs the error.
        LogCapture capture(LogLevel::Error);

        PreferenceStore store(path);
        store.SetInt("useBomb", 1);
        EXPECT_EQ(store.GetInt("useBomb"), 1) << c.name;

        ASSERT_EQ(capture.Lines().size(), 1u) << c.name;
        EXPECT_NE(capture.Lines()[0].find(path), std::string::npos) << capture.Lines()[0];
        int keptAside = 0;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
            if (entry.path().filename().string().starts_with("preferences.sqlite.bad-")) {
                ++keptAside;
                // The old file has to be kept byte for byte, not just under a new name.
                EXPECT_EQ(TemporaryFolder::ReadAll(entry.path().string()), c.content);
            }
        }
        EXPECT_EQ(keptAside, 1) << c.name;
    }
}

TEST(PreferenceStore, AStoreOfAnotherShapeIsKeptAside) {
    TemporaryFolder folder;
    const std::string path = folder / "p.sqlite";
    {
        PreferenceStore store(path);
        store.SetInt("bgm_on", 1);
    }
    // A file written by some other program: a table of that name without our columns.
    std::filesystem::remove(path);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    // This is a valid database with the expected table name, so a check of the file header alone
    // would accept it. Only its columns give it away.
    ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE preferences (name TEXT)", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    LogCapture capture(LogLevel::Error);
    PreferenceStore store(path);
    // The replacement store starts empty.
    EXPECT_FALSE(store.HasKey("bgm_on"));
    EXPECT_EQ(capture.Lines().size(), 1u);
}

// Zero means that no store in the folder was set aside and started afresh.
int FilesKeptAside(const TemporaryFolder& folder) {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        count += entry.path().filename().string().find(".bad-") != std::string::npos ? 1 : 0;
    }
    return count;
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
    LogCapture capture(LogLevel::Info);
    {
        // In WAL mode a writer does not shut out readers, so the open store can still read 40
        // while its own writes are refused.
        const Testing::StoreWriteLock lock(path);
        EXPECT_EQ(store.GetInt("coinAmount"), 40);
        store.SetInt("coinAmount", 45);
        store.SetString("signInDate", "2024-03-02");
        // Both changes are now held in memory, and the reads that follow must prefer them to the
        // file: 45, although the file still says 40.
        EXPECT_FALSE(store.AllStored());
        EXPECT_EQ(store.GetInt("coinAmount"), 45) << "the run goes on with the change";
        EXPECT_EQ(store.GetString("signInDate"), "2024-03-02");
        EXPECT_TRUE(store.HasKey("signInDate"));
    }
    // The lock went with the scope above. This write also carries the two waiting changes to the
    // file, so all three are stored after it.
    store.SetInt("useBomb", 1);
    EXPECT_TRUE(store.AllStored());
    // Two writes were refused, but the log gets one line when the trouble starts and one when it
    // ends, not a line for each write. The capture takes Info so that both are seen.
    ASSERT_EQ(capture.Lines().size(), 2u) << ::testing::PrintToString(capture.Lines());
    EXPECT_NE(capture.Lines()[0].find("in use by another program"), std::string::npos)
        << capture.Lines()[0];
    EXPECT_NE(capture.Lines()[1].find("take changes again"), std::string::npos);

    // A second store reads through its own connection, so these values come from the file and not
    // from the first store's memory.
    PreferenceStore reopened(path);
    EXPECT_EQ(reopened.GetInt("coinAmount"), 45);
    EXPECT_EQ(reopened.GetString("signInDate"), "2024-03-02");
    EXPECT_EQ(reopened.GetInt("useBomb"), 1);
    EXPECT_EQ(FilesKeptAside(folder), 0);
}

TEST(PreferenceStore, AStoreLockedAtOpenSaysSoAndIsNotReset) {
    TemporaryFolder folder;
    const std::string path = folder / "preferences.sqlite";
    {
        PreferenceStore store(path);
        store.SetInt("refreshMap", 7);
    }
    {
        // An older file in the rollback journal, which a writer locks against readers too.
        const Testing::StoreWriteLock lock(path, "PRAGMA journal_mode=DELETE");
        try {
            // The constructor has to throw here. Taking the locked file for a broken one would set
            // it aside and lose the 7 that the reopened store reads below.
            PreferenceStore store(path, 20);
            ADD_FAILURE() << "opened a locked store";
        } catch (const PreferencesError& error) {
            EXPECT_NE(std::string(error.what()).find("in use by another program"),
                      std::string::npos)
                << error.what();
        }
    }
    PreferenceStore store(path);
    EXPECT_EQ(store.GetInt("refreshMap"), 7);
    EXPECT_EQ(FilesKeptAside(folder), 0);
}

TEST(PreferenceStore, AFolderThatCannotHoldAStoreIsAnError) {
    TemporaryFolder folder;
    // SQLite creates a missing file but not a missing folder.
    EXPECT_THROW(PreferenceStore(folder / "missing/p.sqlite"), PreferencesError);
}

TEST(Preferences, TheSharedStoreOpensInTheWritableFolder) {
    TemporaryFolder folder;
    WritableFolder::SetPath(folder.Path());
    // An earlier test may have left the shared store open on another path. Once it is closed, the
    // next use opens it at the path just set, with no call to Open.
    Preferences::Close();
    Preferences::SetInt("gameModel", 2);
    EXPECT_EQ(Preferences::DefaultPath(), folder / "preferences.sqlite");
    EXPECT_TRUE(std::filesystem::exists(folder / "preferences.sqlite"));

    Preferences::Open(folder / "other.sqlite");
    EXPECT_FALSE(Preferences::HasKey("gameModel"));
    Preferences::Close();
    // The explicit path lasted only until Close: this read opens the default file again and finds
    // the 2 written there.
    EXPECT_EQ(Preferences::GetInt("gameModel"), 2);
    // Close comes before the reset and before the folder goes, so that no later test meets a
    // shared store still open in this one.
    Preferences::Close();
    WritableFolder::Reset();
}

}  // namespace
}  // namespace Platform
