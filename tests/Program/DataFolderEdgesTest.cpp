// Runs the real program, headless, where its data folder meets the edges of a disk and of the
// system: a full disk, the player's own files, odd environments and a closed pipe.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

#include "Platform/Assets/SmallDisk.h"

namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class DataFolderEdges : public testing::Test {
protected:
    DataFolderEdges() {
        folder = fs::temp_directory_path() / ("tessel-edges-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    ~DataFolderEdges() override { fs::remove_all(folder); }

    // The exit status of the program run in the test's folder with these flags; what it
    // printed is in Output().
    int Run(const std::string& flags, const std::string& environment = "") {
        const std::string command = "cd '" + folder.string() + "' && " + environment +
                                    " SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" +
                                    TESSEL_PROGRAM + "' --headless --lang en " + flags +
                                    " > output.txt 2>&1";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string Output() const { return Read(folder / "output.txt"); }

    fs::path folder;
};

TEST_F(DataFolderEdges, StartingRemovesOnlyTheTemporariesOfTheGamesOwnFiles) {
    const fs::path data = folder / "data";
    fs::create_directories(data);
    const char* players[] = {"notes.tmp", "report.docx.tmp", "thesis.tmp-Ab12Cd"};
    for (const char* name : players) {
        std::ofstream(data / name) << "the player's own";
    }
    std::ofstream(data / "mapinfo3.txt.tmp-a1B2c3") << "left by a crash";
    ASSERT_EQ(Run("--data-dir data --frames 2"), 0) << Output();
    for (const char* name : players) {
        EXPECT_TRUE(fs::exists(data / name)) << name;
    }
    EXPECT_FALSE(fs::exists(data / "mapinfo3.txt.tmp-a1B2c3"));
}

// The win is shown and kept through the run, but a quit on a disk still full would lose it
// unheard: the run says so and fails.
TEST_F(DataFolderEdges, AResultStillUnstoredAtTheEndFailsTheRunSayingSo) {
    const Platform::Testing::SmallDisk disk(256);
    if (!disk.Mounted()) {
        GTEST_SKIP() << "a small disk needs root to be mounted";
    }
    const std::string flags = "--data-dir '" + disk.Path() + "' --seed 3 --ads none";
    ASSERT_EQ(Run(flags + " --level 1 --frames 2"), 0) << Output();
    disk.Fill();
    EXPECT_EQ(Run(flags + " --autoplay --frames 1000000"), 1) << Output();
    EXPECT_NE(Output().find("level 1: win"), std::string::npos) << Output();
    EXPECT_NE(Output().find("the result of level 1 could not be stored ("), std::string::npos)
        << Output();
    fs::remove(disk.Path() + "/filler");
    EXPECT_EQ(Run(flags + " --autoplay --frames 1000000"), 0) << Output();
}

TEST_F(DataFolderEdges, ALevelThatCannotBeDealtOnAFullDiskFailsTheRunNamingTheDisk) {
    const Platform::Testing::SmallDisk disk(256);
    if (!disk.Mounted()) {
        GTEST_SKIP() << "a small disk needs root to be mounted";
    }
    const std::string flags = "--data-dir '" + disk.Path() + "' --ads none";
    ASSERT_EQ(Run(flags + " --frames 2"), 0) << Output();
    disk.Fill();
    EXPECT_EQ(Run(flags + " --level 2 --frames 30"), 1);
    EXPECT_NE(Output().find("mapinfo2.txt.tmp-"), std::string::npos) << Output();
    EXPECT_NE(Output().find("No space left on device"), std::string::npos) << Output();
}

TEST_F(DataFolderEdges, ARelativeXdgDataHomeIsIgnored) {
    fs::create_directories(folder / "home");
    ASSERT_EQ(Run("--frames 2", "HOME='" + (folder / "home").string() + "' XDG_DATA_HOME=saves"), 0)
        << Output();
    EXPECT_FALSE(fs::exists(folder / "saves"));
    EXPECT_TRUE(fs::exists(folder / "home/.local/share/tessel/preferences.sqlite"));
}

TEST_F(DataFolderEdges, AClosedPipeOnTheTerminalIsNoFailure) {
    // The reader is gone before the game's first line; the game's own status is kept in a file.
    const std::string command = "cd '" + folder.string() +
                                "' && ( SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" +
                                TESSEL_PROGRAM +
                                "' --headless --data-dir data --verbose --frames 30 2>&1; "
                                "echo $? > status.txt ) | true";
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(Read(folder / "status.txt"), "0\n") << "128 + 13 is a death by SIGPIPE";
}

}  // namespace
