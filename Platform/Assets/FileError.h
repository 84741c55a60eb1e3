#pragma once

#include <stdexcept>

namespace Platform {

// A file of the packaged data or of the writable folder that could not be read or written;
// what() names the file and the reason.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Platform
