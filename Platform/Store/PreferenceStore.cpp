#include "Platform/Store/PreferenceStore.h"

#include "Platform/Assets/DurableWrites.h"
#include "Platform/Assets/FileError.h"
#include "Platform/Assets/LocalFile.h"
#include "Platform/Base/Clock.h"
#include "Platform/Base/Log.h"
#include "Platform/Store/PreferencesError.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <variant>

namespace Platform {
namespace {

// The file is there but is not a store we can use: damaged, not a database at all, or a table
// of another shape. Such a file is kept aside and replaced by a fresh store. Nothing else is:
// a store that is busy, locked, read-only or on a full disk still holds the player's values.
class UnusableStore : public PreferencesError {
public:
    using PreferencesError::PreferencesError;
};

bool MeansDamaged(int code) {
    // The low byte is the primary code; extended codes add detail above it. SQLITE_CORRUPT_VTAB,
    // 267, is 11 + 256 and so still counts as SQLITE_CORRUPT, 11.
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// SQLite's own words, led by what they mean for the player's values.
std::string Explain(sqlite3* db, int code) {
    // The handle's message is about its latest failed call, so this must run before another call
    // on it and before it is closed. Without a handle only the code's general text is left.
    const std::string detail = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    switch (code & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return "it is in use by another program (" + detail + ")";
        case SQLITE_READONLY:
            return "it cannot be written, the file or its folder is read-only (" + detail + ")";
        case SQLITE_FULL:
            return "the disk is full (" + detail + ")";
        case SQLITE_CANTOPEN:
            return "it cannot be opened (" + detail + ")";
        case SQLITE_IOERR:
            return "the disk failed to read or write it (" + detail + ")";
        default:
            return detail;
    }
}

// The type thrown decides what happens to the file: during opening, UnusableStore makes the store
// put it aside, while a plain PreferencesError leaves it where it is.
[[noreturn]] void Fail(sqlite3* db, int code, const std::string& what) {
    const std::string message = what + ": " + Explain(db, code);
    if (MeansDamaged(code)) {
        throw UnusableStore(message);
    }
    throw PreferencesError(message);
}

struct StatementDeleter {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

// An empty view may carry no pointer at all, which SQLite would store as NULL, not as "".
void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so the view need not outlive this call. The
    // length is passed because a view need not end in a zero.
    sqlite3_bind_text(statement, index, text.empty() ? "" : text.data(),
                      static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

// Resets the statement when a call is done with it, whichever way it leaves.
class Use {
public:
    explicit Use(sqlite3_stmt* statement) : statement_(statement) {}
    ~Use() {
        // A select left on its row would keep its read transaction open, and a statement cannot be
        // bound again until it is reset. Text read from a column is gone after this, so callers
        // copy it first.
        sqlite3_reset(statement_);
        // A reset alone keeps the bound values.
        sqlite3_clear_bindings(statement_);
    }
    Use(const Use&) = delete;
    Use& operator=(const Use&) = delete;

private:
    sqlite3_stmt* statement_;
};

// The file name as a URI's path, for the options that only a URI can give.
std::string UriOf(const std::string& path) {
    std::string uri = "file:";
    for (const char c : path) {
        if (c == '%' || c == '?' || c == '#') {
            constexpr const char* Hex = "0123456789ABCDEF";
            const auto byte = static_cast<unsigned char>(c);
            uri += {'%', Hex[byte >> 4], Hex[byte & 0xf]};
        } else {
            uri += c;
        }
    }
    return uri;
}

// What stands at the store's path when it is no file SQLite could keep the values in; "" for a
// regular file (a link followed to one) and for nothing at all.
std::string NotAStoreFile(const std::string& path) {
    struct stat entry {};
    if (::lstat(path.c_str(), &entry) != 0) {
        return "";
    }
    struct stat target {};
    if (::stat(path.c_str(), &target) != 0) {
        return "it is a link to nothing that can be opened";
    }
    if (S_ISDIR(target.st_mode)) {
        return "it is a folder";
    }
    return S_ISREG(target.st_mode) ? "" : "it is not a regular file";
}

// A file that holds no table: the start of a store the disk did not let SQLite finish.
bool HoldsNothingYet(const std::string& path) {
    sqlite3* db = nullptr;
    bool empty = false;
    if (sqlite3_open_v2((UriOf(path) + "?mode=ro&immutable=1").c_str(), &db,
                        SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK) {
        sqlite3_stmt* count = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT count(*) FROM sqlite_master", -1, &count, nullptr) ==
                SQLITE_OK &&
            sqlite3_step(count) == SQLITE_ROW) {
            empty = sqlite3_column_int(count, 0) == 0;
        }
        sqlite3_finalize(count);
    }
    sqlite3_close(db);
    return empty;
}

}  // namespace

struct PreferenceStore::Connection {
    sqlite3* db = nullptr;
    Statement select;
    Statement upsert;
    // Opened for reading only, because the file would not be written: every write fails.
    bool readOnly = false;

    // No values at all, and every write refused: what a file that SQLite could not even begin
    // (a full disk at the first start) holds, until the file takes writes.
    static std::unique_ptr<Connection> Empty(const std::string& path) {
        auto empty = std::make_unique<Connection>(":memory:", 0, false);
        empty->Execute("PRAGMA query_only=1", path);
        empty->readOnly = true;
        return empty;
    }

    Connection(const std::string& path, int busyMilliseconds, bool readOnlyCopy)
        : readOnly(readOnlyCopy) {
        // Read-only, the file is taken as it stands: no journal is made beside it, so a folder
        // that refuses one does not keep the values from being read.
        const int opened =
            readOnly ? sqlite3_open_v2((UriOf(path) + "?mode=ro&immutable=1").c_str(), &db,
                                       SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr)
                     : sqlite3_open_v2(path.c_str(), &db,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (opened != SQLITE_OK) {
            const std::string reason = Explain(db, opened);
            sqlite3_close(db);
            db = nullptr;
            throw PreferencesError("cannot open preferences " + path + ": " + reason);
        }
        try {
            // Another program holding the file for a moment is waited for, not taken as damage.
            sqlite3_busy_timeout(db, busyMilliseconds);
            if (!readOnly) {
                // FULL makes every committed write survive a power cut, not only a crash.
                Execute("PRAGMA journal_mode=WAL", path);
                Execute("PRAGMA synchronous=FULL", path);
                Execute(
                    "CREATE TABLE IF NOT EXISTS preferences "
                    "(key TEXT PRIMARY KEY NOT NULL, value NOT NULL)",
                    path);
            }
            CheckShape(path);
            CheckIntact(path);
            select = Prepare("SELECT value FROM preferences WHERE key = ?1", path);
            upsert = Prepare(
                "INSERT INTO preferences (key, value) VALUES (?1, ?2) "
                "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                path);
        } catch (...) {
            Close();
            throw;
        }
    }

    ~Connection() { Close(); }

    void Close() {
        // Statements go first: sqlite3_close refuses to close a database that still has some.
        select.reset();
        upsert.reset();
        sqlite3_close(db);
        db = nullptr;
    }

    void Execute(const char* sql, const std::string& path) {
        const int code = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
        if (code != SQLITE_OK) {
            Fail(db, code, "preferences " + path);
        }
    }

    Statement Prepare(const char* sql, const std::string& path) {
        sqlite3_stmt* statement = nullptr;
        const int code =
            sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
        if (code != SQLITE_OK) {
            Fail(db, code, "preferences " + path);
        }
        return Statement(statement);
    }

    // A file that some other program made, with a table of that name but not our columns, or
    // with a key that is not the table's own key, which every write needs.
    void CheckShape(const std::string& path) {
        Statement columns = Prepare("PRAGMA table_info(preferences)", path);
        bool hasKey = false;
        bool keyIsPrimary = false;
        bool hasValue = false;
        int primaryColumns = 0;
        int code = SQLITE_ROW;
        while ((code = sqlite3_step(columns.get())) == SQLITE_ROW) {
            const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(columns.get(), 1));
            const std::string_view column = name != nullptr ? name : "";
            const bool primary = sqlite3_column_int(columns.get(), 5) != 0;
            primaryColumns += primary ? 1 : 0;
            hasKey = hasKey || column == "key";
            keyIsPrimary = keyIsPrimary || (column == "key" && primary);
            hasValue = hasValue || column == "value";
        }
        if (code != SQLITE_DONE) {
            Fail(db, code, "preferences " + path);
        }
        if (!hasKey || !hasValue) {
            throw UnusableStore("preferences " + path +
                                " holds a table \"preferences\" without the columns key and value");
        }
        if (!keyIsPrimary || primaryColumns != 1) {
            throw UnusableStore("preferences " + path +
                                " holds a table \"preferences\" whose key is not its primary key");
        }
    }

    // A damaged page may only show when it is read; checking at open finds it before the game
    // relies on the values.
    void CheckIntact(const std::string& path) {
        Statement check = Prepare("PRAGMA quick_check", path);
        // An intact database answers with the single row "ok"; otherwise the first row describes a
        // problem, and that one is enough for the message.
        const int code = sqlite3_step(check.get());
        if (code != SQLITE_ROW) {
            Fail(db, code, "preferences " + path);
        }
        const auto* answer = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
        if (answer == nullptr || std::string_view(answer) != "ok") {
            throw UnusableStore("preferences " + path +
                                " failed its check: " + (answer ? answer : "no answer"));
        }
    }

    // Steps the select for key; true when a row was found, the value then in column 0.
    bool Find(std::string_view key) const {
        // The caller must hold a Use on the select: it keeps the found row readable until the
        // value is taken, and readies the statement for the next key.
        BindText(select.get(), 1, key);
        const int code = sqlite3_step(select.get());
        if (code == SQLITE_ROW) {
            return true;
        }
        if (code != SQLITE_DONE) {
            // Thrown directly and not through Fail: once the store is open, no error makes it put
            // its file aside.
            throw PreferencesError("cannot read preference \"" + std::string(key) +
                                   "\": " + Explain(db, code));
        }
        return false;
    }

    // The caller has already bound the value as parameter 2; only the key is bound here.
    void Store(std::string_view key) {
        BindText(upsert.get(), 1, key);
        const int code = sqlite3_step(upsert.get());
        if (code != SQLITE_DONE) {
            throw PreferencesError("cannot store preference \"" + std::string(key) +
                                   "\": " + Explain(db, code));
        }
    }
};

namespace {

void KeepAsideWithCompanions(const std::string& path, const std::string& reason) {
    // Runs after the failed Connection has closed the file. The companions below get the same new
    // name plus their suffix, which is where SQLite looks for them if the kept store is opened
    // again.
    const std::string aside = LocalFile::KeepAside(path);
    // The write-ahead log belongs to the damaged file; left behind it would be replayed into the
    // fresh store.
    for (const char* suffix : {"-wal", "-shm"}) {
        const std::string companion = path + suffix;
        if (LocalFile::Exists(companion)) {
            std::rename(companion.c_str(), (aside + suffix).c_str());
        }
    }
    Log::Error("preferences " + path + " cannot be used (" + reason + "); kept as " + aside +
               ", starting a fresh store");
}

}  // namespace

PreferenceStore::PreferenceStore(const std::string& path, int busyMilliseconds)
    : path_(path), busyMilliseconds_(busyMilliseconds) {
    const auto keepAside = [&](const std::string& reason) {
        try {
            KeepAsideWithCompanions(path, reason);
        } catch (const FileError& error) {
            throw PreferencesError(error.what());
        }
        reset_ = true;
    };
    if (const std::string problem = NotAStoreFile(path); !problem.empty()) {
        keepAside(problem);
    }
    try {
        connection_ = std::make_unique<Connection>(path, busyMilliseconds, false);
    } catch (const UnusableStore& unusable) {
        keepAside(unusable.what());
        connection_ = std::make_unique<Connection>(path, busyMilliseconds, false);
    } catch (const PreferencesError& unwritable) {
        try {
            connection_ = HoldsNothingYet(path)
                              ? Connection::Empty(path)
                              : std::make_unique<Connection>(path, busyMilliseconds, true);
        } catch (const PreferencesError&) {
            throw unwritable;
        }
        failing_ = true;
        Log::Error(std::string(unwritable.what()) + "; its values are read, and changes are kept " +
                   "for this run and stored as soon as " + path + " takes them");
    }
}

bool PreferenceStore::Reopen() {
    if (!connection_->readOnly) {
        return true;
    }
    try {
        connection_ = std::make_unique<Connection>(path_, busyMilliseconds_, false);
    } catch (const PreferencesError&) {
        return false;
    }
    return true;
}

PreferenceStore::~PreferenceStore() {
    // The last attempt, made while the connection is still open; members are destroyed after this
    // body. A refused write is caught inside, and what is left is only counted and logged.
    StoreUnsaved();
    if (!unsaved_.empty()) {
        Log::Error(std::to_string(unsaved_.size()) +
                   " change(s) of this run could not be stored in " + path_);
    }
}

bool PreferenceStore::HasKey(std::string_view key) const {
    // A change still waiting to be stored counts as present.
    if (unsaved_.contains(key)) {
        return true;
    }
    Use use(connection_->select.get());
    return connection_->Find(key);
}

int PreferenceStore::GetInt(std::string_view key, int defaultValue) const {
    // A held value is newer than the one in the table, so it decides alone: if it is a text, the
    // default is returned without a look at the older stored value.
    if (const auto held = unsaved_.find(key); held != unsaved_.end()) {
        const int* value = std::get_if<int>(&held->second);
        return value != nullptr ? *value : defaultValue;
    }
    sqlite3_stmt* select = connection_->select.get();
    // Made before Find, so the statement is reset even when Find throws.
    Use use(select);
    if (!connection_->Find(key) || sqlite3_column_type(select, 0) != SQLITE_INTEGER) {
        return defaultValue;
    }
    const std::int64_t value = sqlite3_column_int64(select, 0);
    // The table can hold 64-bit numbers: 3000000000 becomes 2147483647 and does not wrap to a
    // negative.
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

std::string PreferenceStore::GetString(std::string_view key) const {
    if (const auto held = unsaved_.find(key); held != unsaved_.end()) {
        const std::string* value = std::get_if<std::string>(&held->second);
        return value != nullptr ? *value : "";
    }
    sqlite3_stmt* select = connection_->select.get();
    Use use(select);
    if (!connection_->Find(key) || sqlite3_column_type(select, 0) != SQLITE_TEXT) {
        return "";
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
    // The byte count keeps a text whole even with a zero byte inside. It is asked for after the
    // text was fetched, and the copy is made before Use resets the statement.
    return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(select, 0)));
}

void PreferenceStore::SetInt(std::string_view key, int value) {
    // Setting a key again replaces its held value, so only the latest one is written. A refused
    // write does not throw from here; AllStored tells whether anything is still held.
    unsaved_.insert_or_assign(std::string(key), Value(value));
    StoreUnsaved();
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    unsaved_.insert_or_assign(std::string(key), Value(std::string(value)));
    StoreUnsaved();
}

bool PreferenceStore::AllStored() const {
    return unsaved_.empty();
}

bool PreferenceStore::StoreKept(int busyMilliseconds) {
    lastRetry_ = Clock::MonotonicSeconds();
    if (unsaved_.empty() && !connection_->readOnly) {
        return true;
    }
    sqlite3_busy_timeout(connection_->db, busyMilliseconds);
    if (Reopen()) {
        sqlite3_busy_timeout(connection_->db, busyMilliseconds);
        StoreUnsaved();
    }
    sqlite3_busy_timeout(connection_->db, busyMilliseconds_);
    return unsaved_.empty();
}

void PreferenceStore::RetryKept() {
    if ((!unsaved_.empty() || connection_->readOnly) &&
        Clock::MonotonicSeconds() - lastRetry_ >= RetrySeconds) {
        StoreKept(busyMilliseconds_);
    }
}

void PreferenceStore::StoreUnsaved() {
    while (!unsaved_.empty()) {
        const auto next = unsaved_.begin();
        sqlite3_stmt* upsert = connection_->upsert.get();
        try {
            Use use(upsert);
            if (const int* number = std::get_if<int>(&next->second)) {
                sqlite3_bind_int64(upsert, 2, *number);
            } else {
                BindText(upsert, 2, std::get<std::string>(next->second));
            }
            connection_->Store(next->first);
        } catch (const PreferencesError& error) {
            if (!failing_) {
                failing_ = true;
                Log::Error(std::string(error.what()) + "; " + std::to_string(unsaved_.size()) +
                           " change(s) are kept for this run and stored as soon as " + path_ +
                           " takes them");
            }
            return;
        }
        unsaved_.erase(next);
    }
    DurableWrites::Written();
    if (failing_) {
        failing_ = false;
        Log::Info("preferences " + path_ + " take changes again; every change is stored");
    }
}

}  // namespace Platform
