#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Tessel::Floors {

// An include of a source file that its folder may not use: the file, its line and what it
// includes, or a file or include in a folder that has no floor.
struct UpwardInclude {
    std::string file;
    int line = 0;
    std::string include;
    std::string reason;
};

// Reads every quoted include of every .h and .cpp under root's Games/, Platform/ and SSTools/
// and names each that runs up a floor, in the order of the files' paths.
std::vector<UpwardInclude> FindUpwardIncludes(const std::filesystem::path& root);

}  // namespace Tessel::Floors
