#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace Platform {

// Plain files of the writable folder.
class LocalFile {
public:
    // Far above any file the game writes or ships as text; a larger file is not one of ours.
    static constexpr std::size_t DefaultMaxBytes = 16u * 1024u * 1024u;

    // The whole content; nullopt when there is no such file. Only a regular file of at most
    // maxBytes is read (a link is followed to its target): anything else throws
    // NotAGameFileError, and a file that exists but cannot be read throws FileError. Never
    // waits on a pipe and never reads more than maxBytes + 1 bytes.
    static std::optional<std::string> Read(const std::string& path,
                                           std::size_t maxBytes = DefaultMaxBytes);
    static bool Exists(const std::string& path);
    // Renames a file the game cannot use to AsidePath(path) so that a person can still look at
    // it, and returns the new path. Throws FileError when the rename fails.
    static std::string KeepAside(const std::string& path);
    // path + ".bad-<milliseconds>", with a number added when that name is taken.
    static std::string AsidePath(const std::string& path);
};

}  // namespace Platform
