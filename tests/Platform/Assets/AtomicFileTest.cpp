#include "Platform/Assets/AtomicFile.h"

#include "Platform/Assets/FileError.h"
#include "Platform/Assets/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace Platform {
namespace {

using Testing::TemporaryFolder;

std::span<const std::uint8_t> Bytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

TEST(AtomicFile, ReplaceCreatesOrOverwritesAndLeavesNoTemporary) {
    TemporaryFolder folder;
    const std::string target = folder / "mapinfo1.txt";
    AtomicFile::Replace(target, std::string_view("first"));
    AtomicFile::Replace(target, std::string_view("2nd"));
    EXPECT_EQ(TemporaryFolder::ReadAll(target), "2nd");
    EXPECT_FALSE(std::filesystem::exists(AtomicFile::TemporaryPath(target)));
}

// Each case stops where a crash could strike and checks what a restart would find.
TEST(AtomicFile, ACrashAtAnyPointLeavesTheOldOrTheNewContent) {
    enum class Stop { TemporaryHalfWritten, TemporaryWritten, Renamed };
    struct Case {
        Stop stop;
        bool keepsOld;
    };
    const std::string oldContent = R"({"gameLevels":3,"starObtained":0})";
    const std::string newContent = R"({"gameLevels":3,"starObtained":3})";
    for (const Case& c : {Case{Stop::TemporaryHalfWritten, true},
                          Case{Stop::TemporaryWritten, true}, Case{Stop::Renamed, false}}) {
        TemporaryFolder folder;
        const std::string target = folder.Write("mapinfo3.txt", oldContent);
        switch (c.stop) {
            case Stop::TemporaryHalfWritten:
                folder.Write("mapinfo3.txt.tmp", newContent.substr(0, newContent.size() / 2));
                break;
            case Stop::TemporaryWritten:
                AtomicFile::WriteTemporary(target, Bytes(newContent));
                break;
            case Stop::Renamed:
                AtomicFile::WriteTemporary(target, Bytes(newContent));
                AtomicFile::CommitTemporary(target);
                break;
        }
        EXPECT_EQ(TemporaryFolder::ReadAll(target), c.keepsOld ? oldContent : newContent)
            << "stopped at step " << static_cast<int>(c.stop);

        // The next write after the restart takes the place of whatever the crash left.
        AtomicFile::Replace(target, std::string_view("after restart"));
        EXPECT_EQ(TemporaryFolder::ReadAll(target), "after restart");
        EXPECT_FALSE(std::filesystem::exists(AtomicFile::TemporaryPath(target)));
    }
}

TEST(AtomicFile, AFailedReplaceNamesTheFileAndKeepsTheTarget) {
    TemporaryFolder folder;
    const std::string target = folder.Write("kept.txt", "old");
    std::filesystem::create_directory(AtomicFile::TemporaryPath(target));
    try {
        AtomicFile::Replace(target, std::string_view("new"));
        FAIL() << "expected a FileError";
    } catch (const FileError& error) {
        EXPECT_NE(std::string(error.what()).find("kept.txt"), std::string::npos) << error.what();
    }
    EXPECT_EQ(TemporaryFolder::ReadAll(target), "old");
    EXPECT_THROW(AtomicFile::Replace(folder / "missing/sub/file.txt", std::string_view("x")),
                 FileError);
}

}  // namespace
}  // namespace Platform
