#pragma once

#include <string>

namespace Platform {

// Holds the writable folder for one running game. Two games writing the same records and
// preferences would tear them, so the second is turned away before it reads or writes
// anything there. The lock is the operating system's, on the folder itself: it goes with the
// process, also after a crash or a kill, and leaves no file behind.
class DataFolderLock {
public:
    // Takes the folder or throws FileError: DataFolderInUseError when another process holds it.
    explicit DataFolderLock(const std::string& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    int fd_ = -1;
};

}  // namespace Platform
