#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

namespace Platform::Testing {

// Another program's connection to a preferences file, holding its write lock until it goes.
class StoreWriteLock {
public:
    // journalMode is the pragma that the other program runs first.
    explicit StoreWriteLock(const std::string& path,
                            const char* journalMode = "PRAGMA journal_mode=WAL") {
        EXPECT_EQ(sqlite3_open(path.c_str(), &db_), SQLITE_OK);
        sqlite3_exec(db_, journalMode, nullptr, nullptr, nullptr);
        EXPECT_EQ(sqlite3_exec(db_, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    ~StoreWriteLock() {
        sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(db_);
    }
    StoreWriteLock(const StoreWriteLock&) = delete;
    StoreWriteLock& operator=(const StoreWriteLock&) = delete;

private:
    sqlite3* db_ = nullptr;
};

}  // namespace Platform::Testing
