/*
 * Forwards reads and writes to one PreferenceStore shared by the whole process. Store creates it
 * at the default path on first use, while Open replaces it and Close drops it.
 */
#include "Platform/Store/Preferences.h"

#include "Platform/Assets/WritableFolder.h"
#include "Platform/Store/PreferenceStore.h"

#include <memory>

namespace Platform {
namespace {

std::unique_ptr<PreferenceStore>& Current() {
    static std::unique_ptr<PreferenceStore> store;
    return store;
}

PreferenceStore& Store() {
    auto& store = Current();
    if (!store) {
        store = std::make_unique<PreferenceStore>(Preferences::DefaultPath());
    }
    return *store;
}

}  // namespace

void Preferences::Open(const std::string& path, int busyMilliseconds) {
    // The old store goes first, so its file is closed before the new one opens. If opening throws,
    // no store is left and the next read or write tries the default path.
    Current().reset();
    Current() = std::make_unique<PreferenceStore>(path, busyMilliseconds);
}

void Preferences::Close() {
    Current().reset();
}

std::string Preferences::DefaultPath() {
    return WritableFolder::Path() + "/preferences.sqlite";
}

bool Preferences::HasKey(std::string_view key) {
    return Store().HasKey(key);
}

int Preferences::GetInt(std::string_view key, int defaultValue) {
    return Store().GetInt(key, defaultValue);
}

std::string Preferences::GetString(std::string_view key) {
    return Store().GetString(key);
}

void Preferences::SetInt(std::string_view key, int value) {
    Store().SetInt(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Store().SetString(key, value);
}

bool Preferences::AllStored() {
    // Asks Current, not Store, so the question opens no file.
    const auto& store = Current();
    return !store || store->AllStored();
}

}  // namespace Platform
