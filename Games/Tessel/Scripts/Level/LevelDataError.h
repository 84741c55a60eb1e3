#pragma once

#include <stdexcept>

namespace TesselGame {

// A level map file that cannot make a board: missing, empty, or with rows of different lengths.
// what() names the file and, where there is one, the line.
class LevelDataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace TesselGame
