#pragma once

#include <string>
#include <string_view>

namespace Platform {

// The game's one preferences store, reached from anywhere. The first call opens the store in the
// writable folder unless Open chose another file. Main thread only.
class Preferences {
public:
    // Uses the store at path from now on (a test's own folder). Throws PreferencesError.
    static void Open(const std::string& path);
    // Closes the store; the next call opens the default one again.
    static void Close();
    // WritableFolder::Path() + "/preferences.sqlite".
    static std::string DefaultPath();

    static bool HasKey(std::string_view key);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static std::string GetString(std::string_view key);
    static void SetInt(std::string_view key, int value);
    static void SetString(std::string_view key, std::string_view value);
};

}  // namespace Platform
