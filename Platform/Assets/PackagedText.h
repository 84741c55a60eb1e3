#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace Platform {

// A packaged text file read the way each platform allows. From a plain folder the file is read
// in place. From an archive (a phone's app package) its bytes are fetched, written over the
// scratch file in the writable folder, and the text is read back from that copy, so the copy
// on disk always matches the text the caller got.
class PackagedText {
public:
    // nullopt when the packaged file does not exist. Throws FileError when it cannot be read or
    // the scratch file cannot be written, and NotAGameFileError for a file of more than
    // maxBytes, the most a text of its kind holds.
    static std::optional<std::string> Read(const std::string& relative,
                                           const std::string& scratchPath, std::size_t maxBytes);
};

}  // namespace Platform
