/*
 * Forwards static calls to one shared PreferenceStore and remembers a reset until it is asked
 * about. Reads and writes go through Store, which opens the default file on first use. AllStored,
 * RetryKept and StoreKept look at Current instead, so a frame or the end of a run does not open a
 * file only to find nothing waiting.
 */
#include "Platform/Store/Preferences.h"

#include "Platform/Assets/WritableFolder.h"
#include "Platform/Store/PreferenceStore.h"

#include <memory>
#include <utility>

namespace Platform {
namespace {

std::unique_ptr<PreferenceStore>& Current() {
    static std::unique_ptr<PreferenceStore> store;
    return store;
}

// A reset is told once, however many times the store is opened afterwards.
bool& ResetUntold() {
    static bool untold = false;
    return untold;
}

void Replace(std::unique_ptr<PreferenceStore> store) {
    // Or-ed, so a reset not yet told survives when another store is opened whose file was intact.
    ResetUntold() = ResetUntold() || store->WasReset();
    Current() = std::move(store);
}

PreferenceStore& Store() {
    if (!Current()) {
        Replace(std::make_unique<PreferenceStore>(Preferences::DefaultPath()));
    }
    return *Current();
}

}  // namespace

void Preferences::Open(const std::string& path, int busyMilliseconds) {
    // The old store goes first, so reopening the same path does not hold two connections at once.
    // If the constructor then throws, no store is current and the next read or write tries the
    // default path.
    Current().reset();
    Replace(std::make_unique<PreferenceStore>(path, busyMilliseconds));
}

void Preferences::Close() {
    Current().reset();
    ResetUntold() = false;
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
    const auto& store = Current();
    return !store || store->AllStored();
}

void Preferences::RetryKept() {
    if (const auto& store = Current()) {
        store->RetryKept();
    }
}

bool Preferences::StoreKept() {
    const auto& store = Current();
    return !store || store->StoreKept(PreferenceStore::FinalBusyMilliseconds);
}

bool Preferences::TakeReset() {
    return std::exchange(ResetUntold(), false);
}

}  // namespace Platform
