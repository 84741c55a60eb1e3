#pragma once

#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "Platform/Host/HttpPost.h"
#include "Platform/Host/HttpPostInterface.h"

namespace Platform {

// Loads the HTTP module on the first post and hands it every post after. A module that cannot
// be loaded is reported once in the log, and every post then fails with the reason.
class HttpPostLoader {
public:
    // The files to try, in order; the first that loads serves.
    explicit HttpPostLoader(std::vector<std::string> candidates);
    HttpPostLoader(const HttpPostLoader&) = delete;
    HttpPostLoader& operator=(const HttpPostLoader&) = delete;

    // The program's own module: beside the program (a game unpacked in one folder), then where
    // an install puts it relative to the program, else the build's.
    static HttpPostLoader& Program();
    // Where a program in `programFolder` looks for its module. The build's own module is a
    // candidate only for a program inside the build tree (its tests): an installed game never
    // loads code from the fixed path of a build folder, which anyone may own on another machine.
    static std::vector<std::string> ProgramCandidates(const std::filesystem::path& programFolder);

    // origin "scheme://host[:port]", path "/...". Safe from any thread.
    HttpPost::Reply Post(const std::string& origin, const std::string& path,
                         const HttpPost::Fields& fields, const HttpPost::Limits& limits);

private:
    // The entry point, loading the module on the first call; null with problem_ said.
    TesselHttpPostFunction Entry();

    std::vector<std::string> candidates_;
    std::mutex mutex_;
    bool tried_ = false;
    TesselHttpPostFunction entry_ = nullptr;
    std::string problem_;
};

}  // namespace Platform
