/*
 * Replaces files in two steps: WriteTemporary puts the bytes in a new file beside the target and
 * flushes it, then CommitTemporary renames it over the target, syncs the folder and reports the
 * write to DurableWrites. The flush has to come before the rename, or a crash could leave the new
 * name on incomplete content. Temporaries are recognised later by name alone, so TargetOfTemporary
 * must match the names WriteTemporary makes.
 */
#include "Platform/Assets/AtomicFile.h"

#include "Platform/Assets/DurableWrites.h"
#include "Platform/Assets/FileError.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <filesystem>

namespace Platform {
namespace {

constexpr std::string_view TemporaryMark = ".tmp-";
constexpr int TemporaryTailLength = 6;  // what mkostemp puts in place of "XXXXXX"

// Owns one file descriptor and closes it on every way out, exceptions included; a negative one
// stands for a failed open and is left alone.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    // Closing can report a late write error, so it is checked rather than left to the destructor.
    bool Close() {
        const int fd = fd_;
        // Given up before closing, so that the destructor cannot close the same number again after
        // it may have been handed to another file.
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

// write may take fewer bytes than offered, so the loop goes on from what is done; a call
// interrupted by a signal is simply repeated.
void WriteAll(int fd, std::span<const std::uint8_t> bytes, const std::string& name) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t wrote = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (wrote < 0) {
            if (errno == EINTR) {
                continue;
            }
            // Copied first, since building the message may change errno.
            const int error = errno;
            throw FileError::FromErrno("cannot write " + name, error);
        }
        done += static_cast<std::size_t>(wrote);
    }
}

// The rename is durable only once the folder's entry for it has reached the disk.
void SyncFolderOf(const std::string& path) {
    std::string folder = std::filesystem::path(path).parent_path().string();
    // A bare name such as "prefs.json" has no parent path and lies in the current folder.
    if (folder.empty()) {
        folder = ".";
    }
    Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0) {
        ::fsync(dir.get());
    }
}

}  // namespace

std::string AtomicFile::WriteTemporary(const std::string& path,
                                       std::span<const std::uint8_t> bytes) {
    // The same folder means the same file system, which rename needs; mkostemp overwrites the six
    // X in this string, so it then holds the real name.
    std::string temporary = path + std::string(TemporaryMark) + "XXXXXX";
    Descriptor file(::mkostemp(temporary.data(), O_CLOEXEC));
    if (file.get() < 0) {
        const int error = errno;
        throw FileError::FromErrno("cannot create a temporary file beside " + path, error);
    }
    try {
        WriteAll(file.get(), bytes, temporary);
        if (::fsync(file.get()) != 0) {
            const int error = errno;
            throw FileError::FromErrno("cannot flush " + temporary, error);
        }
        if (!file.Close()) {
            const int error = errno;
            throw FileError::FromErrno("cannot close " + temporary, error);
        }
    } catch (const FileError&) {
        // The target has not been touched yet, so removing the temporary undoes everything.
        std::remove(temporary.c_str());
        throw;
    }
    return temporary;
}

void AtomicFile::CommitTemporary(const std::string& temporary, const std::string& path) {
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        const int error = errno;
        throw FileError::FromErrno("cannot replace " + path, error);
    }
    // From here on the target holds the new content, so a folder that cannot be opened for syncing
    // raises no error.
    SyncFolderOf(path);
    DurableWrites::Written();
}

// "save.json.tmp-a1B2c3" has its mark at 9 and is 9 + 5 + 6 = 20 characters long, so the answer is
// "save.json". The result is a view into name and must not outlive it.
std::optional<std::string_view> AtomicFile::TargetOfTemporary(std::string_view name) {
    constexpr std::string_view EarlierMark = ".tmp";
    if (name.size() > EarlierMark.size() && name.ends_with(EarlierMark)) {
        return name.substr(0, name.size() - EarlierMark.size());
    }
    const std::size_t mark = name.rfind(TemporaryMark);
    if (mark == std::string_view::npos || mark == 0 ||
        name.size() != mark + TemporaryMark.size() + TemporaryTailLength) {
        return std::nullopt;
    }
    const std::string_view tail = name.substr(mark + TemporaryMark.size());
    if (!std::all_of(tail.begin(), tail.end(),
                     [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; })) {
        return std::nullopt;
    }
    return name.substr(0, mark);
}

// A folder that cannot be opened yields no entries, and the answer is 0.
int AtomicFile::RemoveStaleTemporaries(const std::string& folder,
                                       const std::function<bool(std::string_view)>& isOwnFile) {
    int removed = 0;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        const std::optional<std::string_view> target = TargetOfTemporary(name);
        if (target && isOwnFile(*target) && entry.is_regular_file(error) &&
            std::filesystem::remove(entry.path(), error)) {
            ++removed;
        }
    }
    return removed;
}

void AtomicFile::Replace(const std::string& path, std::span<const std::uint8_t> bytes) {
    const std::string temporary = WriteTemporary(path, bytes);
    try {
        CommitTemporary(temporary, path);
    } catch (const FileError&) {
        // WriteTemporary cleans up after its own failures; after a failed rename the temporary is
        // still there and is removed here.
        std::remove(temporary.c_str());
        throw;
    }
}

void AtomicFile::Replace(const std::string& path, std::string_view text) {
    Replace(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

}  // namespace Platform
