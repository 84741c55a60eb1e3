#pragma once

#include <string>
#include <string_view>

#include "Platform/Store/PreferenceStore.h"

namespace Platform {

// The game's one preferences store, reached from anywhere. The first call opens the store in the
// writable folder unless Open chose another file. Main thread only.
class Preferences {
public:
    // Uses the store at path from now on (a test's own folder), waiting that long for a file
    // that another program holds. Throws PreferencesError.
    static void Open(const std::string& path,
                     int busyMilliseconds = PreferenceStore::DefaultBusyMilliseconds);
    // Closes the store; the next call opens the default one again.
    static void Close();
    // WritableFolder::Path() + "/preferences.sqlite".
    static std::string DefaultPath();

    static bool HasKey(std::string_view key);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static std::string GetString(std::string_view key);
    static void SetInt(std::string_view key, int value);
    static void SetString(std::string_view key, std::string_view value);
    // False while the store holds changes it could not write yet (PreferenceStore::AllStored);
    // true when no store is open.
    static bool AllStored();
    // PreferenceStore::RetryKept, for every frame; nothing when no store is open.
    static void RetryKept();
    // The last try at the end of a run (PreferenceStore::StoreKept with its final wait); true
    // when nothing is left unstored or no store is open.
    static bool StoreKept();
    // True once after the store opened on a damaged file and started afresh.
    static bool TakeReset();
};

}  // namespace Platform
