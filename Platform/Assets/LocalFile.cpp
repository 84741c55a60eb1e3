#include "Platform/Assets/LocalFile.h"

#include "Platform/Assets/FileError.h"
#include "Platform/Base/Clock.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace Platform {

std::optional<std::string> LocalFile::Read(const std::string& path) {
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (status.type() == std::filesystem::file_type::not_found) {
        return std::nullopt;
    }
    if (status.type() == std::filesystem::file_type::directory) {
        throw FileError("cannot read " + path + ": it is a folder");
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw FileError("cannot open " + path + ": " + std::strerror(errno));
    }
    std::ostringstream content;
    content << in.rdbuf();
    if (in.bad()) {
        throw FileError("cannot read " + path);
    }
    return content.str();
}

bool LocalFile::Exists(const std::string& path) {
    std::error_code error;
    return std::filesystem::exists(path, error);
}

std::string LocalFile::KeepAside(const std::string& path) {
    const std::string stem = path + ".bad-" + std::to_string(Clock::UnixMillis());
    std::string aside = stem;
    for (int n = 2; Exists(aside); ++n) {
        aside = stem + "-" + std::to_string(n);
    }
    if (std::rename(path.c_str(), aside.c_str()) != 0) {
        throw FileError("cannot move " + path + " aside: " + std::strerror(errno));
    }
    return aside;
}

}  // namespace Platform
