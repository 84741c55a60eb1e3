#include "Platform/Base/LogFile.h"

#include <sys/statvfs.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace Platform {

std::string LogFile::RunPath(const std::string& folder, const std::string& name, int run) {
    const std::string file = run == 0 ? name + ".log" : name + "." + std::to_string(run) + ".log";
    return (std::filesystem::path(folder) / file).string();
}

LogFile::LogFile(const std::string& folder, const std::string& name, std::uintmax_t cap)
    : path_(RunPath(folder, name, 0)), cap_(cap) {
    // On a full disk the logs of the runs before are all there is to read: they move up only
    // when the new one has room to be written.
    struct statvfs disk {};
    if (::statvfs(folder.c_str(), &disk) == 0 &&
        static_cast<std::uintmax_t>(disk.f_bavail) * disk.f_frsize < RoomNeeded) {
        throw std::runtime_error("cannot write the log file " + path_ +
                                 ": the disk is full, so the logs of the runs before are kept");
    }
    std::error_code ignored;  // a file that cannot move is overwritten, which is no worse
    for (int run = KeptRuns - 1; run > 0; --run) {
        std::filesystem::rename(RunPath(folder, name, run - 1), RunPath(folder, name, run),
                                ignored);
    }
    file_ = std::fopen(path_.c_str(), "w");
    if (file_ == nullptr) {
        throw std::runtime_error("cannot write the log file " + path_ + ": " +
                                 std::strerror(errno));
    }
    sink_ = Log::AddSink([this](LogLevel level, std::string_view line) { Append(level, line); });
}

LogFile::~LogFile() {
    // The sink goes first, so no new line is sent to a closed file.
    Log::RemoveSink(sink_);
    std::fclose(file_);
}

void LogFile::Append(LogLevel level, std::string_view line) {
    if (full_ || level < Log::Level()) {
        return;
    }
    const std::string text = Log::Prefix(level) + std::string(line) + "\n";
    // With a cap of 100 and 90 bytes written, an 11-byte line ends the log, and even shorter later
    // lines are dropped.
    if (written_ + text.size() > cap_) {
        full_ = true;
        std::fprintf(file_, "(the log stops here: it has reached %ju bytes)\n", cap_);
    } else {
        std::fputs(text.c_str(), file_);
        written_ += text.size();
    }
    std::fflush(file_);
}

}  // namespace Platform
