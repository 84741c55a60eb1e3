#pragma once

#include <stdexcept>
#include <string>

namespace Platform {

// What stopped a file from being written or read, in the terms a player can act on.
enum class FileCause {
    Other,     // a disk error or any other reason
    DiskFull,  // no space left (or the user's quota is used up)
    ReadOnly,  // the file or its folder may not be written (read-only disk, permissions)
};

// A file of the packaged data or of the writable folder that could not be read or written;
// what() names the file and the reason.
class FileError : public std::runtime_error {
public:
    explicit FileError(const std::string& what, FileCause cause = FileCause::Other)
        : std::runtime_error(what), cause_(cause) {}

    FileCause cause() const { return cause_; }
    // The cause an errno value stands for.
    static FileCause CauseOf(int error);
    // what, followed by ": " and the system's words for error, with its cause.
    static FileError FromErrno(const std::string& what, int error);

private:
    FileCause cause_;
};

// Something stands at a file's path that no retry will make readable: a folder, a device, a
// pipe, or a file far larger than any the game writes. Unlike a file that could not be read
// this time, it may be moved aside without losing anything the game wrote.
class NotAGameFileError : public FileError {
public:
    using FileError::FileError;
};

// The writable folder is held by another running game (DataFolderLock).
class DataFolderInUseError : public FileError {
public:
    using FileError::FileError;
};

}  // namespace Platform
