#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Platform {

// The app's read-only packaged data: a folder on the desktop, or a .zip archive that stands for
// a phone's app package, whose files cannot be opened as plain files. Paths are relative to the
// root of the mount and use "/" ("Levels/map_3.csv"); ".." and "\" are refused.
class PackagedData {
public:
    // The most a packaged file read whole may hold unless its kind sets less: far above any
    // picture or sound the game ships, so that a damaged or hostile archive cannot make the
    // game take all the memory there is.
    static constexpr std::size_t DefaultMaxBytes = 32u * 1024u * 1024u;

    // Mounts a folder or an archive read-only in place of any earlier mount. Throws FileError
    // when the path does not exist or PhysicsFS cannot read it.
    static void Mount(const std::string& path);
    static void Unmount();
    static bool IsMounted();
    // True for a folder, false for an archive (and when nothing is mounted).
    static bool IsPlainFolder();

    // A regular file (not a folder) at this path.
    static bool Exists(const std::string& relative);
    // Exists, but throws FileError for a refused path.
    static bool IsReadableFile(const std::string& relative);
    // nullopt when the file does not exist or nothing is mounted. Throws FileError for a refused
    // path or a failed read, and NotAGameFileError, naming the file, for one of more than
    // maxBytes (which is never read further than that).
    static std::optional<std::vector<std::uint8_t>> ReadBytes(
        const std::string& relative, std::size_t maxBytes = DefaultMaxBytes);
    static std::optional<std::string> ReadText(const std::string& relative,
                                               std::size_t maxBytes = DefaultMaxBytes);
    // The file's own path on disk when a plain folder is mounted and the file exists; nullopt
    // otherwise (an archive has no such path).
    static std::optional<std::string> PlainFilePath(const std::string& relative);
};

}  // namespace Platform
