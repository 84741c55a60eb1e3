/*
 * Reads whole files of limited size and moves unusable ones out of the way. Read opens first and
 * then judges what it has opened, sorting failures into a missing file, something that is no game
 * file, and an error that may pass. The kind of exception matters to callers, since
 * NotAGameFileError marks what may be moved with KeepAside.
 */
#include "Platform/Assets/LocalFile.h"

#include "Platform/Assets/FileError.h"
#include "Platform/Base/Clock.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace Platform {
namespace {

// Closes the descriptor when Read returns or throws.
class ReadDescriptor {
public:
    explicit ReadDescriptor(int fd) : fd_(fd) {}
    ~ReadDescriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    ReadDescriptor(const ReadDescriptor&) = delete;
    ReadDescriptor& operator=(const ReadDescriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

std::string TooLarge(const std::string& path, std::size_t maxBytes) {
    return "cannot read " + path + ": larger than " + std::to_string(maxBytes) +
           " bytes, which no file of the game is";
}

}  // namespace

std::optional<std::string> LocalFile::Read(const std::string& path, std::size_t maxBytes) {
    // Non-blocking, so that a pipe put in a file's place cannot stall the game at the open.
    ReadDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.get() < 0) {
        const int error = errno;
        // A missing file is an ordinary answer and no error; it is the only case that gives
        // nullopt.
        if (error == ENOENT) {
            return std::nullopt;
        }
        // Links that lead round in a circle never reach a file, however often they are tried.
        if (error == ELOOP) {
            throw NotAGameFileError("cannot open " + path + ": " + std::strerror(error));
        }
        throw FileError::FromErrno("cannot open " + path, error);
    }
    struct stat info {};
    // Asking the open descriptor and not the path makes the checks hold for the very file that is
    // read, even if another takes its name meanwhile.
    if (::fstat(file.get(), &info) != 0) {
        const int error = errno;
        throw FileError::FromErrno("cannot read " + path, error);
    }
    if (S_ISDIR(info.st_mode)) {
        throw NotAGameFileError("cannot read " + path + ": it is a folder");
    }
    if (!S_ISREG(info.st_mode)) {
        throw NotAGameFileError("cannot read " + path + ": it is not a regular file");
    }
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
        throw NotAGameFileError(TooLarge(path, maxBytes));
    }
    std::string content;
    // Bounded by the size check above, so an enormous file never causes an enormous allocation.
    // The size is only a hint: the loop reads until the end of the file.
    content.reserve(static_cast<std::size_t>(info.st_size));
    char chunk[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(file.get(), chunk, sizeof chunk);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            const int error = errno;
            throw FileError::FromErrno("cannot read " + path, error);
        }
        if (got == 0) {
            break;
        }
        // The file may have grown since its size was taken.
        if (content.size() + static_cast<std::size_t>(got) > maxBytes) {
            throw NotAGameFileError(TooLarge(path, maxBytes));
        }
        content.append(chunk, static_cast<std::size_t>(got));
    }
    return content;
}

// With an error code the check does not throw; a path that cannot be examined counts as absent.
bool LocalFile::Exists(const std::string& path) {
    std::error_code error;
    return std::filesystem::exists(path, error);
}

// For "save" at 5000 ms the names tried are "save.bad-5000", "save.bad-5000-2", "save.bad-5000-3"
// and so on until one is free.
std::string LocalFile::AsidePath(const std::string& path) {
    const std::string stem = path + ".bad-" + std::to_string(Clock::UnixMillis());
    std::string aside = stem;
    for (int n = 2; Exists(aside); ++n) {
        aside = stem + "-" + std::to_string(n);
    }
    return aside;
}

std::string LocalFile::KeepAside(const std::string& path) {
    const std::string aside = AsidePath(path);
    // rename replaces an existing file without asking, which is why AsidePath looks for a free
    // name first.
    if (std::rename(path.c_str(), aside.c_str()) != 0) {
        throw FileError("cannot move " + path + " aside: " + std::strerror(errno));
    }
    return aside;
}

}  // namespace Platform
