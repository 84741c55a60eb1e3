// Fails naming every include under Games/, Platform/ and SSTools/ that runs up a floor.

#include <iostream>

#include "Floors/IncludeFloors.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: include_floors SOURCE_DIR\n";
        return 2;
    }
    const auto found = Tessel::Floors::FindUpwardIncludes(argv[1]);
    for (const auto& upward : found) {
        std::cerr << upward.file << ":" << upward.line << ": " << upward.include
                  << (upward.include.empty() ? "" : ": ") << upward.reason << "\n";
    }
    return found.empty() ? 0 : 1;
}
