/*
 * Turns an errno value into a FileError: ENOSPC, for example, gives DiskFull, with the system's
 * wording in the message.
 */
#include "Platform/Assets/FileError.h"

#include <cerrno>
#include <cstring>

namespace Platform {

FileCause FileError::CauseOf(int error) {
    switch (error) {
        case ENOSPC:
        case EDQUOT:
            return FileCause::DiskFull;
        case EROFS:
        case EACCES:
        case EPERM:
            return FileCause::ReadOnly;
        // EIO and ENOENT, for example, end up here.
        default:
            return FileCause::Other;
    }
}

FileError FileError::FromErrno(const std::string& what, int error) {
    return FileError(what + ": " + std::strerror(error), CauseOf(error));
}

}  // namespace Platform
