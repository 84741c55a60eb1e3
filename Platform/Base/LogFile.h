#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "Platform/Base/Log.h"

namespace Platform {

// Every line the log builds (Log::Level() and above) in a file, kept small: opening one moves
// the last runs' files up (NAME.log to NAME.1.log to NAME.2.log; the oldest goes), and a file
// stops growing at its cap with a line that says so. Each line is flushed as it is written, so
// a crash keeps what led to it.
class LogFile {
public:
    static constexpr int KeptRuns = 3;
    static constexpr std::uintmax_t DefaultCap = 1024 * 1024;
    // The free space below which a new log is not begun.
    static constexpr std::uintmax_t RoomNeeded = 16 * 1024;

    // Throws std::runtime_error naming the file when it cannot be opened, and when the disk has
    // less than RoomNeeded free (the earlier logs then stay as they are).
    LogFile(const std::string& folder, const std::string& name, std::uintmax_t cap = DefaultCap);
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    const std::string& path() const { return path_; }
    // NAME.log for run 0 (this one), NAME.K.log for the K-th before it.
    static std::string RunPath(const std::string& folder, const std::string& name, int run);

private:
    void Append(LogLevel level, std::string_view line);

    std::string path_;
    std::FILE* file_ = nullptr;
    std::uintmax_t cap_;
    std::uintmax_t written_ = 0;
    bool full_ = false;
    int sink_ = 0;
};

}  // namespace Platform
