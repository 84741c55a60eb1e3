#pragma once

#include <string>

namespace Platform {

// The per-user folder where the game keeps what it writes: level records, preferences and the
// scratch copy of packaged text. Paths are joined as Path() + "/name".
class WritableFolder {
public:
    // The folder, without a trailing separator. Until SetPath is called this is the platform's
    // per-user data folder of the application named by SetApplication, created on first use.
    // Throws FileError when no application is named or the folder cannot be found or created.
    static std::string Path();
    // Names the per-user folder: the maker's folder (on desktops that group by maker) and the
    // application's own ("puzzle" gives ~/.local/share/puzzle on Linux).
    static void SetApplication(const std::string& organisation, const std::string& application);
    // Uses dir itself as the folder (the "--data-dir DIR" flag), creating it when missing.
    // Throws FileError when it cannot be created or is not a folder.
    static void SetPath(const std::string& dir);
    // Back to the platform's per-user folder.
    static void Reset();
};

}  // namespace Platform
