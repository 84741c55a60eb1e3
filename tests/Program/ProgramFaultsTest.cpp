// Runs the real program, headless, on bad command lines, broken level data and signals, and
// checks what a player or a script would see: the exit status, the words, and the saves left.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Each test works in a temporary folder with an empty data folder inside. Run starts the program
// there through a shell and Output reads what that run printed, so it must be called before the
// next Run. The data folder lasts for the whole test, so runs in a loop share it.
class ProgramFaults : public testing::Test {
protected:
    ProgramFaults() {
        // The process id keeps test processes running at the same time apart. Tests within one
        // process get the same name in turn, so leftovers are removed before the folder is made.
        folder = fs::temp_directory_path() / ("tessel-faults-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder / "data");
    }
    ~ProgramFaults() override { fs::remove_all(folder); }

    // The exit status of the program run with these flags on the test's own data folder.
    int Run(const std::string& flags) {
        // The cd makes the relative names data and output.txt land in the test's folder. The flags
        // go to the shell as they are, so a caller must quote a path itself.
        const std::string command = "cd '" + folder.string() + "' && SDL_VIDEODRIVER=dummy " +
                                    "SDL_AUDIODRIVER=dummy '" + TESSEL_PROGRAM +
                                    "' --headless --lang en --data-dir data " + flags +
                                    " > output.txt 2>&1";
        const int status = std::system(command.c_str());
        // system gives a wait status, not an exit code. The -1 for a shell that did not exit
        // normally matches none of the statuses the tests expect.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string Output() const { return Read(folder / "output.txt"); }
    static std::string Read(const fs::path& path) {
        std::ifstream in(path);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // A copy of the packaged data with one level map file replaced.
    std::string AssetsWithMap(int level, const std::string& mask) const {
        const fs::path assets = folder / "assets";
        // Without an overwrite option this copy throws when a file is already there, so an earlier
        // assets folder must be removed before a second call.
        fs::copy(TESSEL_DATA_DIR, assets, fs::copy_options::recursive);
        // The unnamed stream closes at the end of the statement, so the map is on disk before the
        // program starts.
        std::ofstream(assets / ("LinkMap/iPhone/map_" + std::to_string(level) + ".csv")) << mask;
        return assets.string();
    }
    fs::path folder;
};

TEST_F(ProgramFaults, ALevelOutsideTheGameIsAUsageError) {
    // 91 and 0 lie just outside the range 1 to 90, and 100000 far outside it.
    for (const char* level : {"91", "0", "100000"}) {
        EXPECT_EQ(Run(std::string("--level ") + level + " --frames 5"), 2) << level;
        EXPECT_NE(Output().find(std::string("--level ") + level +
                                ": expected a level number from 1 to 90"),
                  std::string::npos)
            << Output();
        EXPECT_FALSE(fs::exists(folder / "data/preferences.sqlite"));
    }
}

// Broken level data opens no level, stores nothing, and fails a run without a player.
TEST_F(ProgramFaults, ALevelWhoseDataCannotBePlayedFailsAHeadlessRun) {
    const struct {
        const char* mask;
        const char* says;
    } cases[] = {
        {"1,1\n1,1,1\n", "level map LinkMap/iPhone/map_4.csv line 2: 3 fields, expected 2"},
        {"1,1,1\n", "level map LinkMap/iPhone/map_4.csv has 3 filled cells"},
        {"1,1\n1,2\n", "line 2 field 2: \"2\" is neither 0 nor 1"},
    };
    for (const auto& c : cases) {
        fs::remove_all(folder / "assets");
        const std::string assets = AssetsWithMap(4, c.mask);
        EXPECT_EQ(Run("--level 4 --frames 60 --assets '" + assets + "'"), 1) << c.mask;
        EXPECT_NE(Output().find(c.says), std::string::npos) << Output();
        EXPECT_FALSE(fs::exists(folder / "data/mapinfo4.txt")) << c.mask;
    }
}

TEST_F(ProgramFaults, APopupForAScreenshotStoresNoResult) {
    ASSERT_EQ(Run("--level 2 --popup win --frames 120"), 0) << Output();
    const auto record = nlohmann::json::parse(Read(folder / "data/mapinfo2.txt"));
    EXPECT_EQ(record["starObtained"], 0);
    EXPECT_EQ(record["scoreObtained"], 0);
}

TEST_F(ProgramFaults, AHeadlessRunStopsCleanlyOnSigtermAndSigint) {
    for (const int signal : {SIGTERM, SIGINT}) {
        // A fork instead of Run makes the child's id the program's own, with no shell between, so
        // the signal and the exit status are the program's.
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // execl returns only if it fails; _exit then leaves without the fixture's destructor,
        // which would remove the parent's folder.
        if (child == 0) {
            ::setenv("SDL_VIDEODRIVER", "dummy", 1);
            ::setenv("SDL_AUDIODRIVER", "dummy", 1);
            const std::string data = (folder / "data").string();
            ::execl(TESSEL_PROGRAM, TESSEL_PROGRAM, "--headless", "--frames", "100000000",
                    "--data-dir", data.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        // The program needs time to start: a signal that comes before its handlers are in place
        // would kill it.
        std::this_thread::sleep_for(std::chrono::milliseconds(800));
        ::kill(child, signal);
        int status = 0;
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        pid_t done = 0;
        // With WNOHANG, waitpid gives 0 while the child runs, so the loop ends at its exit or
        // after 5 seconds.
        while ((done = ::waitpid(child, &status, WNOHANG)) == 0 &&
               std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        if (done == 0) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            FAIL() << "still running 5 s after signal " << signal;
        }
        ASSERT_TRUE(WIFEXITED(status)) << "killed by the signal instead of stopping";
        // 128 + 15 gives 143 for SIGTERM, and 128 + 2 gives 130 for SIGINT.
        EXPECT_EQ(WEXITSTATUS(status), 128 + signal);
    }
}

}  // namespace
