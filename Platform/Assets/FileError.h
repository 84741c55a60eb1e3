#pragma once

#include <stdexcept>

namespace Platform {

// A file of the packaged data or of the writable folder that could not be read or written;
// what() names the file and the reason.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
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
