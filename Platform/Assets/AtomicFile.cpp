#include "Platform/Assets/AtomicFile.h"

#include "Platform/Assets/FileError.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace Platform {
namespace {

std::string Reason() {
    return std::strerror(errno);
}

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
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

void WriteAll(int fd, std::span<const std::uint8_t> bytes, const std::string& name) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t wrote = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (wrote < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw FileError("cannot write " + name + ": " + Reason());
        }
        done += static_cast<std::size_t>(wrote);
    }
}

// The rename is durable only once the folder's entry for it has reached the disk.
void SyncFolderOf(const std::string& path) {
    std::string folder = std::filesystem::path(path).parent_path().string();
    if (folder.empty()) {
        folder = ".";
    }
    Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0) {
        ::fsync(dir.get());
    }
}

}  // namespace

std::string AtomicFile::TemporaryPath(const std::string& path) {
    return path + ".tmp";
}

void AtomicFile::WriteTemporary(const std::string& path, std::span<const std::uint8_t> bytes) {
    const std::string temporary = TemporaryPath(path);
    Descriptor file(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (file.get() < 0) {
        throw FileError("cannot create " + temporary + ": " + Reason());
    }
    WriteAll(file.get(), bytes, temporary);
    if (::fsync(file.get()) != 0) {
        throw FileError("cannot flush " + temporary + ": " + Reason());
    }
    if (!file.Close()) {
        throw FileError("cannot close " + temporary + ": " + Reason());
    }
}

void AtomicFile::CommitTemporary(const std::string& path) {
    const std::string temporary = TemporaryPath(path);
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        throw FileError("cannot replace " + path + ": " + Reason());
    }
    SyncFolderOf(path);
}

void AtomicFile::Replace(const std::string& path, std::span<const std::uint8_t> bytes) {
    try {
        WriteTemporary(path, bytes);
        CommitTemporary(path);
    } catch (const FileError&) {
        std::remove(TemporaryPath(path).c_str());
        throw;
    }
}

void AtomicFile::Replace(const std::string& path, std::string_view text) {
    Replace(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

}  // namespace Platform
