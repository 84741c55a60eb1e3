/*
 * Decides which folder the game writes to and remembers it in g_path. Path fills g_path on first
 * use from the names given to SetApplication, SetPath puts a chosen folder there, and Reset
 * empties it so that the next Path asks the platform again. g_mutex guards all of these globals.
 */
#include "Platform/Assets/WritableFolder.h"

#include "Platform/Assets/FileError.h"
#include "Platform/Assets/PhysFsLibrary.h"

#include <physfs.h>

#include <filesystem>
#include <mutex>
#include <optional>

namespace Platform {
namespace {

std::mutex g_mutex;
std::optional<std::string> g_path;
std::string g_organisation;
std::string g_application;

std::string WithoutTrailingSeparator(std::string path) {
    // Stops at one character so that the root "/" survives: "/data//" becomes "/data", but "/"
    // stays.
    while (path.size() > 1 && (path.back() == '/' || path.back() == '\\')) {
        path.pop_back();
    }
    return path;
}

// Reads the globals without locking, so the caller must hold g_mutex, as Path does; locking again
// here would deadlock.
std::string PlatformFolder() {
    if (g_application.empty()) {
        throw FileError("no application is named for the per-user data folder");
    }
    PhysFsLibrary::Ensure();
    const char* dir = PHYSFS_getPrefDir(g_organisation.c_str(), g_application.c_str());
    if (dir == nullptr) {
        throw FileError("cannot find or create the per-user data folder: " +
                        PhysFsLibrary::LastError());
    }
    return WithoutTrailingSeparator(dir);
}

}  // namespace

std::string WritableFolder::Path() {
    std::lock_guard lock(g_mutex);
    if (!g_path) {
        // If this throws, g_path stays empty and the next call tries again.
        g_path = PlatformFolder();
    }
    return *g_path;
}

void WritableFolder::SetApplication(const std::string& organisation,
                                    const std::string& application) {
    // A folder already in g_path is kept, so new names take effect only when set before the first
    // Path or followed by Reset.
    std::lock_guard lock(g_mutex);
    g_organisation = organisation;
    g_application = application;
}

void WritableFolder::SetPath(const std::string& dir) {
    if (dir.empty()) {
        throw FileError("the data folder path is empty");
    }
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    // The folder itself is the test, whatever create_directories reported; error only supplies the
    // reason for the message.
    if (!std::filesystem::is_directory(dir)) {
        throw FileError("cannot use " + dir + " as the data folder: " +
                        (error ? error.message() : std::string("not a folder")));
    }
    std::lock_guard lock(g_mutex);
    g_path = WithoutTrailingSeparator(dir);
}

void WritableFolder::Reset() {
    std::lock_guard lock(g_mutex);
    g_path.reset();
}

}  // namespace Platform
