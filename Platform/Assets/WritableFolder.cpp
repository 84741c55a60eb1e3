/*
 * Works out the folder once and keeps it in g_path, which Path() fills on demand and SetPath fills
 * directly. The platform's folder comes either from the XDG fallback or from PhysicsFS, in that
 * order. One mutex guards the path and the two names, so SetApplication has to run before the
 * first Path() unless SetPath has supplied a folder.
 */
#include "Platform/Assets/WritableFolder.h"

#include "Platform/Assets/FileError.h"
#include "Platform/Assets/PhysFsLibrary.h"

#include <physfs.h>

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <optional>

namespace Platform {
namespace {

std::mutex g_mutex;
std::optional<std::string> g_path;
std::string g_organisation;
std::string g_application;

// Strips every trailing separator but never the last character, so "/data//" becomes "/data" while
// the root "/" stays "/".
std::string WithoutTrailingSeparator(std::string path) {
    while (path.size() > 1 && (path.back() == '/' || path.back() == '\\')) {
        path.pop_back();
    }
    return path;
}

#if !defined(_WIN32) && !defined(__APPLE__) && !defined(__ANDROID__)
// The XDG rule: a relative XDG_DATA_HOME is invalid and ignored, which PhysicsFS does not do (it
// would put the saves under whatever folder the game was started in). nullopt when the
// variable is fine as it is.
std::optional<std::string> FolderWithoutRelativeXdgDataHome() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome == nullptr || dataHome[0] == '\0' || dataHome[0] == '/') {
        return std::nullopt;
    }
    const char* home = std::getenv("HOME");
    if (home == nullptr || home[0] != '/') {
        throw FileError(
            "cannot find the per-user data folder: XDG_DATA_HOME is relative and "
            "HOME is not an absolute path");
    }
    const std::filesystem::path folder =
        std::filesystem::path(home) / ".local" / "share" / g_application;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // The test is whether the folder is there now, not whether this call made it, so one that
    // already existed passes.
    if (!std::filesystem::is_directory(folder)) {
        throw FileError("cannot create the per-user data folder " + folder.string() + ": " +
                        error.message());
    }
    return WithoutTrailingSeparator(folder.string());
}
#else
std::optional<std::string> FolderWithoutRelativeXdgDataHome() {
    return std::nullopt;
}
#endif

// Runs with g_mutex held by Path(), so it reads the names without locking; calling Path() from
// here would deadlock, as the mutex is not recursive.
std::string PlatformFolder() {
    if (g_application.empty()) {
        throw FileError("no application is named for the per-user data folder");
    }
    if (std::optional<std::string> folder = FolderWithoutRelativeXdgDataHome()) {
        return *folder;
    }
    PhysFsLibrary::Ensure();
    const char* dir = PHYSFS_getPrefDir(g_organisation.c_str(), g_application.c_str());
    if (dir == nullptr) {
        throw FileError("cannot find or create the per-user data folder: " +
                        PhysFsLibrary::LastError());
    }
    // PhysicsFS ends the folder with a separator, which callers add themselves when they join a
    // name.
    return WithoutTrailingSeparator(dir);
}

}  // namespace

std::string WritableFolder::Path() {
    std::lock_guard lock(g_mutex);
    // If PlatformFolder throws, g_path stays empty and the next call tries again.
    if (!g_path) {
        g_path = PlatformFolder();
    }
    return *g_path;
}

// Does not touch a path already held in g_path: new names take effect only once Reset has cleared
// it.
void WritableFolder::SetApplication(const std::string& organisation,
                                    const std::string& application) {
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
    if (!std::filesystem::is_directory(dir)) {
        throw FileError("cannot use " + dir + " as the data folder: " +
                        (error ? error.message() : std::string("not a folder")));
    }
    // Locked only after the folder has proved usable, so a refused dir leaves the earlier path in
    // force.
    std::lock_guard lock(g_mutex);
    g_path = WithoutTrailingSeparator(dir);
}

void WritableFolder::Reset() {
    std::lock_guard lock(g_mutex);
    g_path.reset();
}

}  // namespace Platform
