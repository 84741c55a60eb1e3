/*
 * Takes an exclusive flock on the folder's own descriptor and keeps that descriptor open as long
 * as the object lives, since closing it is what releases the lock.
 */
#include "Platform/Assets/DataFolderLock.h"

#include "Platform/Assets/FileError.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace Platform {

DataFolderLock::DataFolderLock(const std::string& folder) {
    // O_CLOEXEC keeps a program started by exec from inheriting the descriptor and holding the
    // lock on.
    fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0) {
        throw FileError("cannot open the data folder " + folder + ": " + std::strerror(errno));
    }
    while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) {
            continue;
        }
        // Saved because close may change errno. The descriptor is closed by hand, as a constructor
        // that throws gets no destructor call.
        const int reason = errno;
        ::close(fd_);
        fd_ = -1;
        if (reason == EWOULDBLOCK) {
            throw DataFolderInUseError("the data folder " + folder +
                                       " is in use by another running game; close it first, "
                                       "or give this one its own folder with --data-dir");
        }
        throw FileError("cannot lock the data folder " + folder + ": " + std::strerror(reason));
    }
}

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

}  // namespace Platform
