#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace Platform {

// One preferences file: keys mapped to a 32-bit integer or a text, on SQLite. Every write is its
// own transaction and on disk when the call returns, unless the file refuses it.
class PreferenceStore {
public:
    // How long a file held by another program is waited for at each step. The store is used
    // on the frame loop, so this is kept short: what cannot wait is kept and tried again.
    static constexpr int DefaultBusyMilliseconds = 10;
    // The wait of StoreKept at the end of a run, when no frame is waiting.
    static constexpr int FinalBusyMilliseconds = 2000;
    // How often RetryKept tries again while changes wait.
    static constexpr double RetrySeconds = 1.0;

    // Opens the store at path, creating it when missing. Only a damaged file (not a database,
    // corrupt, a table of another shape, or no regular file at all: a folder, a pipe, a
    // device) is kept aside under another name, with an error logged, and a fresh store
    // started in its place (WasReset). A file that can be read but not written (in use by
    // another program, its journal refused, a read-only disk) is opened for reading: its
    // values stand and the changes wait (AllStored); a file that holds nothing yet reads as
    // empty. Throws PreferencesError, saying why, when the file cannot even be read: its values
    // are then left as they are.
    explicit PreferenceStore(const std::string& path,
                             int busyMilliseconds = DefaultBusyMilliseconds);
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    bool HasKey(std::string_view key) const;
    // The integer under key; defaultValue when the key is absent or holds a text.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    // The text under key; "" when the key is absent or holds an integer.
    std::string GetString(std::string_view key) const;
    // A value the file refuses (busy past the wait, read-only, disk full) is kept for this run,
    // read back in its place, and stored with the next write the file takes; the first refusal
    // of a streak is logged as an error.
    void SetInt(std::string_view key, int value);
    void SetString(std::string_view key, std::string_view value);
    // False while some change waits to be stored.
    bool AllStored() const;
    // Tries to store the waiting changes, waiting up to busyMilliseconds for the file; true
    // when none is left.
    bool StoreKept(int busyMilliseconds);
    // StoreKept with the store's own wait, at most once every RetrySeconds of the clock: for
    // every frame.
    void RetryKept();
    // Whether a damaged file was kept aside when the store opened, so that its values are gone.
    bool WasReset() const { return reset_; }

    const std::string& Path() const { return path_; }

private:
    using Value = std::variant<int, std::string>;
    struct Connection;

    void StoreUnsaved();
    // A connection that may write in place of a read-only one; false while the file refuses.
    bool Reopen();

    std::string path_;
    int busyMilliseconds_;
    std::unique_ptr<Connection> connection_;
    std::map<std::string, Value, std::less<>> unsaved_;
    bool failing_ = false;
    bool reset_ = false;
    double lastRetry_ = 0.0;
};

}  // namespace Platform
