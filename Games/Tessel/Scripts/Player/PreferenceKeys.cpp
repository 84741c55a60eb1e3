/*
 * Maps the typed key constants onto the platform's string-keyed preference store.
 */
#include "Games/Tessel/Scripts/Player/PreferenceKeys.h"

#include "Platform/Store/Preferences.h"

namespace TesselGame {

// The firstRun value plays no part here: until written, BgmOn reads 0 although its first-run value
// is 1.
int Read(const IntPreference& key) {
    return Platform::Preferences::GetInt(key.name, key.absentDefault);
}

void Write(const IntPreference& key, int value) {
    Platform::Preferences::SetInt(key.name, value);
}

std::string Read(const TextPreference& key) {
    return Platform::Preferences::GetString(key.name);
}

void Write(const TextPreference& key, std::string_view value) {
    Platform::Preferences::SetString(key.name, value);
}

}  // namespace TesselGame
