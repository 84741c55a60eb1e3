#pragma once

// A run of the real program, headless, in a folder of its own with a fresh data folder: nothing
// of the game is linked in, only its command line, its output and the files it writes.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

namespace TesselGame::Testing {

class ProgramRun : public testing::Test {
protected:
    ProgramRun() {
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        folder = std::filesystem::temp_directory_path() /
                 ("tessel-" + std::string(test->name()) + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder / "data");
    }
    ~ProgramRun() override { std::filesystem::remove_all(folder); }

    // The exit status of the program run with these arguments in the test's folder, headless
    // and on its data folder "data".
    int Run(const std::string& arguments, const std::string& wrapper = "") {
        const std::string command = "cd '" + folder.string() +
                                    "' && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + wrapper +
                                    "'" + TESSEL_PROGRAM + "' --headless --data-dir data " +
                                    arguments + " > output.txt 2>&1";
        const int status = std::system(command.c_str());
        if (!WIFEXITED(status) || (!wrapper.empty() && WEXITSTATUS(status) == 128 + SIGKILL)) {
            return -1;
        }
        return WEXITSTATUS(status);
    }
    // The same, for a run that must end by itself: one still running after `seconds` is killed
    // and answers -1, however it was stuck.
    int RunWithin(const std::string& arguments, int seconds) {
        return Run(arguments, "timeout -s KILL " + std::to_string(seconds) + " ");
    }
    std::string Output() const {
        std::ifstream in(folder / "output.txt");
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    nlohmann::json Dump(const std::string& name) const {
        std::ifstream in(folder / name);
        return nlohmann::json::parse(in);
    }

    std::filesystem::path folder;
};

}  // namespace TesselGame::Testing
