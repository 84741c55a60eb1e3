#pragma once

#include <optional>
#include <string>

namespace Platform {

// Plain files of the writable folder.
class LocalFile {
public:
    // The whole content; nullopt when there is no such file. Throws FileError when it exists
    // but cannot be read.
    static std::optional<std::string> Read(const std::string& path);
    static bool Exists(const std::string& path);
    // Renames a file the game cannot use to path + ".bad-<milliseconds>" so that a person can
    // still look at it, and returns the new path. Throws FileError when the rename fails.
    static std::string KeepAside(const std::string& path);
};

}  // namespace Platform
