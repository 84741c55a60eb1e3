#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Platform {

// Replaces a file so that after a crash at any moment it holds either its old or its new
// content, never a mix: the bytes go to a temporary file beside it, reach the disk, and are
// renamed over the target. A temporary left by a crash is overwritten by the next replace of the
// same file and is never read in its place.
class AtomicFile {
public:
    // Throws FileError naming the file when any step fails; the target is then unchanged.
    static void Replace(const std::string& path, std::span<const std::uint8_t> bytes);
    static void Replace(const std::string& path, std::string_view text);

    // The two halves of Replace. A crash between them leaves the target as it was.
    static void WriteTemporary(const std::string& path, std::span<const std::uint8_t> bytes);
    static void CommitTemporary(const std::string& path);
    static std::string TemporaryPath(const std::string& path);
};

}  // namespace Platform
