#pragma once

#include <stdexcept>

namespace TesselGame {

// Level data that cannot make a board to play: a level map file that is missing, empty, ragged,
// holds a field other than 0 or 1, or has filled cells that do not pair up; or a level whose
// record cannot be read or played. what() names the file or the level and, where there is one,
// the line.
class LevelDataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace TesselGame
