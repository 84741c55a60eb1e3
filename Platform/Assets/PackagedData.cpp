/*
 * Serves read-only game files through PhysicsFS from one mounted source, either a folder or an
 * archive. Mount must come first: until then lookups answer false or nullopt. The mounted path and
 * its kind live in one state behind a mutex, while the file lookups themselves go to PhysicsFS by
 * relative path. ReadText builds on ReadBytes, which builds on IsReadableFile, so all three refuse
 * a malformed path in the same way.
 */
#include "Platform/Assets/PackagedData.h"

#include "Platform/Assets/FileError.h"
#include "Platform/Assets/PhysFsLibrary.h"

#include <physfs.h>

#include <filesystem>
#include <memory>
#include <mutex>

namespace Platform {
namespace {

// An empty path is the one sign that nothing is mounted; plainFolder means something only while
// path is set.
struct MountState {
    std::mutex mutex;
    std::string path;  // empty when nothing is mounted
    bool plainFolder = false;
};

// Built on first use, so it is ready whenever the first caller comes.
MountState& State() {
    static MountState state;
    return state;
}

// Lets a unique_ptr close the file on each return and throw in ReadBytes.
struct FileCloser {
    void operator()(PHYSFS_File* file) const { PHYSFS_close(file); }
};

std::string TooLarge(const std::string& relative, std::size_t maxBytes) {
    return "cannot read packaged file " + relative + ": it holds more than " +
           std::to_string(maxBytes) + " bytes, more than a file of its kind may";
}

bool IsRegularFile(const std::string& relative) {
    PHYSFS_Stat stat{};
    return PHYSFS_stat(relative.c_str(), &stat) != 0 && stat.filetype == PHYSFS_FILETYPE_REGULAR;
}

}  // namespace

void PackagedData::Mount(const std::string& path) {
    PhysFsLibrary::Ensure();
    std::error_code error;
    // Checked before the old mount is dropped, so a wrong path leaves the present data in place.
    if (!std::filesystem::exists(path, error)) {
        throw FileError("packaged data " + path + " does not exist");
    }
    const bool plainFolder = std::filesystem::is_directory(path, error);
    auto& state = State();
    std::lock_guard lock(state.mutex);
    if (!state.path.empty()) {
        PHYSFS_unmount(state.path.c_str());
        // Cleared before the new mount is tried: if that fails, the state rightly says that
        // nothing is mounted.
        state.path.clear();
    }
    if (PHYSFS_mount(path.c_str(), nullptr, 0) == 0) {
        // PhysicsFS says only "unsupported" for a file whose archive it cannot open.
        const PHYSFS_ErrorCode code = PHYSFS_getLastErrorCode();
        const char* reason = PHYSFS_getErrorByCode(code);
        throw FileError("cannot mount packaged data " + path + ": " +
                        (code == PHYSFS_ERR_UNSUPPORTED
                             ? std::string("it is neither a folder nor a readable .zip archive "
                                           "(the archive may be damaged)")
                             : std::string(reason != nullptr ? reason : "unknown error")));
    }
    state.path = path;
    state.plainFolder = plainFolder;
}

void PackagedData::Unmount() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    if (!state.path.empty()) {
        PHYSFS_unmount(state.path.c_str());
        state.path.clear();
    }
}

// Takes the mutex itself, so it must not be called with the lock held.
bool PackagedData::IsMounted() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    return !state.path.empty();
}

bool PackagedData::IsPlainFolder() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    // Unmount leaves plainFolder as it was, so the path has to be tested too.
    return !state.path.empty() && state.plainFolder;
}

// Unlike IsReadableFile, this answers false for a malformed path instead of throwing.
bool PackagedData::Exists(const std::string& relative) {
    return IsMounted() && IsRegularFile(relative);
}

bool PackagedData::IsReadableFile(const std::string& relative) {
    if (!IsMounted()) {
        return false;
    }
    PHYSFS_Stat stat{};
    if (PHYSFS_stat(relative.c_str(), &stat) == 0) {
        // A name PhysicsFS rejects is a mistake in the request and is reported, while a file that
        // is just absent gives false.
        if (PHYSFS_getLastErrorCode() == PHYSFS_ERR_BAD_FILENAME) {
            throw FileError("packaged path \"" + relative + "\" is not allowed");
        }
        return false;
    }
    return stat.filetype == PHYSFS_FILETYPE_REGULAR;
}

std::optional<std::vector<std::uint8_t>> PackagedData::ReadBytes(const std::string& relative,
                                                                 std::size_t maxBytes) {
    if (!IsReadableFile(relative)) {
        return std::nullopt;
    }
    // An archive states each file's size, and a false statement is caught while reading.
    PHYSFS_Stat stat{};
    // PhysicsFS gives -1 for an unknown size, which the unsigned cast would make huge; only
    // positive sizes are compared.
    if (PHYSFS_stat(relative.c_str(), &stat) != 0 && stat.filesize > 0 &&
        static_cast<std::uint64_t>(stat.filesize) > maxBytes) {
        throw NotAGameFileError(TooLarge(relative, maxBytes));
    }
    std::unique_ptr<PHYSFS_File, FileCloser> file(PHYSFS_openRead(relative.c_str()));
    if (!file) {
        throw FileError("cannot open packaged file " + relative + ": " +
                        PhysFsLibrary::LastError());
    }
    std::vector<std::uint8_t> bytes;
    constexpr std::size_t Chunk = 64 * 1024;
    for (;;) {
        const std::size_t used = bytes.size();
        // Grows by one chunk for the read and is cut back to what arrived. A file of 100000 bytes
        // takes two rounds, 65536 and 34464 bytes, and the short second one ends the loop.
        bytes.resize(used + Chunk);
        const PHYSFS_sint64 got = PHYSFS_readBytes(file.get(), bytes.data() + used, Chunk);
        if (got < 0) {
            throw FileError("cannot read packaged file " + relative + ": " +
                            PhysFsLibrary::LastError());
        }
        bytes.resize(used + static_cast<std::size_t>(got));
        // Tested after each chunk, so the buffer exceeds the limit by no more than one chunk.
        if (bytes.size() > maxBytes) {
            throw NotAGameFileError(TooLarge(relative, maxBytes));
        }
        if (static_cast<std::size_t>(got) < Chunk) {
            // A short read may be the end or an error, and only the end of the file makes the
            // bytes complete. An empty file passes here and gives an empty vector, not nullopt.
            if (PHYSFS_eof(file.get()) == 0) {
                throw FileError("cannot read packaged file " + relative + ": " +
                                PhysFsLibrary::LastError());
            }
            return bytes;
        }
    }
}

std::optional<std::string> PackagedData::ReadText(const std::string& relative,
                                                  std::size_t maxBytes) {
    auto bytes = ReadBytes(relative, maxBytes);
    if (!bytes) {
        return std::nullopt;
    }
    return std::string(bytes->begin(), bytes->end());
}

// Only a file in a mounted folder has a path of its own on disk; for an archive the answer is
// nullopt and the caller has to read the bytes.
std::optional<std::string> PackagedData::PlainFilePath(const std::string& relative) {
    if (!IsPlainFolder() || !IsRegularFile(relative)) {
        return std::nullopt;
    }
    const char* root = PHYSFS_getRealDir(relative.c_str());
    if (root == nullptr) {
        return std::nullopt;
    }
    // A root of "/data" and "img/a.png" give "/data/img/a.png".
    return (std::filesystem::path(root) / relative).string();
}

}  // namespace Platform
