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
    // How long a file held by another program is waited for at each step.
    static constexpr int DefaultBusyMilliseconds = 2000;

    // Opens the store at path, creating it when missing. Only a damaged file (not a database,
    // corrupt, or a table of another shape) is kept aside under another name, with an error
    // logged, and a fresh store started in its place. Throws PreferencesError, saying why,
    // when the file cannot be opened (in use past the wait, unreadable): its values are then
    // left as they are.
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

    const std::string& Path() const { return path_; }

private:
    using Value = std::variant<int, std::string>;
    struct Connection;

    void StoreUnsaved();

    std::string path_;
    std::unique_ptr<Connection> connection_;
    std::map<std::string, Value, std::less<>> unsaved_;
    bool failing_ = false;
};

}  // namespace Platform
