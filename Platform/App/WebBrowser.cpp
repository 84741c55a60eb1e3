/*
 * Starts a separate opener process for each page and keeps its process id and the reading end of a
 * pipe in openings_. Open only launches; failures that come later surface through Poll, which has
 * to be called regularly, since it alone reaps ended openers and moves their output to the log.
 */
#include "Platform/App/WebBrowser.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "Platform/Base/Log.h"

extern char** environ;

namespace Platform {

WebBrowser::WebBrowser(std::string opener)
    : opener_(std::move(opener)), name_(std::filesystem::path(opener_).filename().string()) {}

WebBrowser::~WebBrowser() {
    for (Opening& opening : openings_) {
        Drain(opening, false);
        ::close(opening.output);
    }
}

bool WebBrowser::Open(const std::string& address) {
    if (!IsWebAddress(address)) {
        Log::Warning("not opened in the browser: " + address + " is no http or https address");
        return false;
    }
    int pipe[2];
    // Close-on-exec keeps both ends out of other child processes; the copies that dup2 makes for
    // the opener's two streams stay open.
    if (::pipe2(pipe, O_CLOEXEC) != 0) {
        Log::Warning("the browser did not open " + address + ": " + std::strerror(errno));
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDERR_FILENO);
    std::string program = opener_;
    std::string page = address;
    char* arguments[] = {program.data(), page.data(), nullptr};
    pid_t pid = -1;
    // posix_spawnp returns the error number itself, so the reason is taken from the result and not
    // from errno.
    const int failed = posix_spawnp(&pid, opener_.c_str(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe[1]);
    if (failed != 0) {
        ::close(pipe[0]);
        Log::Info("the browser did not open " + address + ": " + opener_ + " cannot start (" +
                  std::strerror(failed) + ")");
        return false;
    }
    ::fcntl(pipe[0], F_SETFL, ::fcntl(pipe[0], F_GETFL) | O_NONBLOCK);
    openings_.push_back({address, pid, pipe[0], ""});
    return true;
}

void WebBrowser::Drain(Opening& opening, bool ended) {
    char bytes[4096];
    for (;;) {
        const ssize_t read = ::read(opening.output, bytes, sizeof bytes);
        // Zero means that no writer is left, a negative result normally that the pipe is empty for
        // now; either ends this round.
        if (read <= 0) {
            break;
        }
        opening.partLine.append(bytes, static_cast<std::size_t>(read));
    }
    // After "ab\ncd" the log gets "ab", while "cd" waits in partLine for its newline or the
    // opener's end.
    for (std::size_t end; (end = opening.partLine.find('\n')) != std::string::npos;) {
        Log::Info(name_ + ": " + opening.partLine.substr(0, end));
        opening.partLine.erase(0, end + 1);
    }
    if (ended && !opening.partLine.empty()) {
        Log::Info(name_ + ": " + opening.partLine);
        opening.partLine.clear();
    }
}

std::vector<std::string> WebBrowser::Poll() {
    std::vector<std::string> failed;
    std::erase_if(openings_, [&](Opening& opening) {
        int status = 0;
        // The end is asked for before draining: whatever the opener wrote is then already in the
        // pipe, and its last words are not lost when the pipe is closed.
        const bool ended = ::waitpid(opening.pid, &status, WNOHANG) == opening.pid;
        Drain(opening, ended);
        if (!ended) {
            return false;
        }
        ::close(opening.output);
        // An opener ended by a signal has no exit status, so WEXITSTATUS is read only after
        // WIFEXITED.
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            Log::Info("the browser did not open " + opening.address + ": " + name_ +
                      (WIFEXITED(status)
                           ? " ended with status " + std::to_string(WEXITSTATUS(status))
                           : std::string(" was stopped")));
            failed.push_back(opening.address);
        }
        return true;
    });
    return failed;
}

}  // namespace Platform
