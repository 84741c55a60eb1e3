#pragma once

#include <string>

namespace Platform {

// The per-user folder where the game keeps what it writes: level records, preferences and the
// scratch copy of packaged text. Paths are joined as Path() + "/name".
class WritableFolder {
public:
    // The folder, without a trailing separator. Until SetPath is called this is the platform's
    // per-user data folder for the game, created on first use. Throws FileError when that
    // folder cannot be found or created.
    static std::string Path();
    // Uses dir itself as the folder (the "--data-dir DIR" flag), creating it when missing.
    // Throws FileError when it cannot be created or is not a folder.
    static void SetPath(const std::string& dir);
    // Back to the platform's per-user folder.
    static void Reset();
};

}  // namespace Platform
