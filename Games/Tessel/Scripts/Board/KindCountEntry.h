#pragma once

#include <string>

namespace TesselGame {

// An animal kind on a board and how many tiles show it, the count as decimal text ("Owl", "4").
struct KindCountEntry {
    std::string name;
    std::string count;

    bool operator==(const KindCountEntry&) const = default;
};

}  // namespace TesselGame
