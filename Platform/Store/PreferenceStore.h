#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Platform {

// One preferences file: keys mapped to a 32-bit integer or a text, on SQLite. Every write is its
// own transaction and on disk when the call returns.
class PreferenceStore {
public:
    // Opens the store at path, creating it when missing. A file that is not a usable store is
    // kept aside under another name, an error is logged, and a fresh store is started in its
    // place. Throws PreferencesError when no store can be made at path at all.
    explicit PreferenceStore(const std::string& path);
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    bool HasKey(std::string_view key) const;
    // The integer under key; defaultValue when the key is absent or holds a text.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    // The text under key; "" when the key is absent or holds an integer.
    std::string GetString(std::string_view key) const;
    // Throw PreferencesError when the value cannot be stored.
    void SetInt(std::string_view key, int value);
    void SetString(std::string_view key, std::string_view value);

    const std::string& Path() const { return path_; }

private:
    struct Connection;
    std::string path_;
    std::unique_ptr<Connection> connection_;
};

}  // namespace Platform
