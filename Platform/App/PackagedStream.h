#pragma once

#include <string>

struct SDL_RWops;

namespace Platform {

// A packaged file read as it is needed rather than held in memory: for big files read a part at
// a time, such as a font face or a piece of music. Works on a folder and on an archive alike.
class PackagedStream {
public:
    // An SDL stream over the file; the caller closes it (SDL_RWclose, or a library given it to
    // own). Null when the file does not exist or nothing is mounted; throws FileError for a
    // refused path.
    static SDL_RWops* Open(const std::string& relative);
};

}  // namespace Platform
