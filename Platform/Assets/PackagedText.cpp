/*
 * Picks one of two routes by how the data is mounted, both ending in LocalFile::Read under the
 * same maxBytes: the packaged file's own path for a plain folder, else the scratch file just
 * written from the fetched bytes.
 */
#include "Platform/Assets/PackagedText.h"

#include "Platform/Assets/AtomicFile.h"
#include "Platform/Assets/FileError.h"
#include "Platform/Assets/LocalFile.h"
#include "Platform/Assets/PackagedData.h"

namespace Platform {

std::optional<std::string> PackagedText::Read(const std::string& relative,
                                              const std::string& scratchPath,
                                              std::size_t maxBytes) {
    if (PackagedData::IsPlainFolder()) {
        const auto path = PackagedData::PlainFilePath(relative);
        if (!path) {
            return std::nullopt;
        }
        return LocalFile::Read(*path, maxBytes);
    }
    const auto bytes = PackagedData::ReadBytes(relative, maxBytes);
    // A missing file, or no mount at all, leaves here before Replace, so the scratch file stays
    // untouched.
    if (!bytes) {
        return std::nullopt;
    }
    AtomicFile::Replace(scratchPath, std::span<const std::uint8_t>(*bytes));
    auto copy = LocalFile::Read(scratchPath, maxBytes);
    if (!copy) {
        throw FileError("scratch file " + scratchPath + " vanished after it was written");
    }
    return copy;
}

}  // namespace Platform
