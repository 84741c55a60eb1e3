#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Platform {

// Replaces a file so that after a crash at any moment it holds either its old or its new
// content, never a mix: the bytes go to a temporary file of their own beside it, reach the
// disk, and are renamed over the target. Every write has its own temporary, so two writers of
// the same file never mix their bytes; a temporary left by a crash is never read in the
// target's place and goes with RemoveStaleTemporaries.
class AtomicFile {
public:
    // Throws FileError naming the file when any step fails; the target is then unchanged.
    static void Replace(const std::string& path, std::span<const std::uint8_t> bytes);
    static void Replace(const std::string& path, std::string_view text);

    // The two halves of Replace. WriteTemporary answers the temporary it wrote, a new file
    // named path + ".tmp-" and six characters. A crash between them leaves the target as it was.
    static std::string WriteTemporary(const std::string& path, std::span<const std::uint8_t> bytes);
    static void CommitTemporary(const std::string& temporary, const std::string& path);

    // The name of the file whose temporary this is (NAME of "NAME.tmp-XXXXXX", or of a
    // "NAME.tmp" of earlier versions); nullopt for any other name.
    static std::optional<std::string_view> TargetOfTemporary(std::string_view name);
    // Deletes the temporaries that crashed writes left in folder, and answers how many: only
    // regular files whose target isOwnFile names, so that a person's own "notes.tmp" stays.
    // Only for a folder that no other writer uses at the same time.
    static int RemoveStaleTemporaries(const std::string& folder,
                                      const std::function<bool(std::string_view)>& isOwnFile);
};

}  // namespace Platform
