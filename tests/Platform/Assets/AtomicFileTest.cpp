/*
 * Exercises file replacement on real temporary folders: new content goes to a temporary next to
 * its target, then takes the target's name in one step. Most tests use Replace for the whole path,
 * while WriteTemporary and CommitTemporary are called apart where a test has to look at the state
 * in between. Temporaries that were never committed are cleared by RemoveStaleTemporaries, which
 * asks a predicate whose files they are.
 */
#include "Platform/Assets/AtomicFile.h"

#include "Platform/Assets/FileError.h"
#include "Platform/Assets/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <thread>
#include <vector>

namespace Platform {
namespace {

using Testing::TemporaryFolder;

// The span doesn't own the text. Passing a temporary string is fine in the calls below because it
// lives until the full expression, and so WriteTemporary, has finished.
std::span<const std::uint8_t> Bytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// Judges the target's name, not the temporary's: "mapinfo1.txt.tmp-Ab3dE9" does not end in ".txt",
// yet it is swept because the name before its suffix passes here.
bool IsRecord(std::string_view name) {
    return name.starts_with("mapinfo") && name.ends_with(".txt");
}

// Sorted because a directory iterator gives no fixed order. Subfolders are listed too, which the
// failed replace below relies on.
std::vector<std::string> FilesIn(const TemporaryFolder& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

TEST(AtomicFile, ReplaceCreatesOrOverwritesAndLeavesNoTemporary) {
    TemporaryFolder folder;
    const std::string target = folder / "mapinfo1.txt";
    AtomicFile::Replace(target, std::string_view("first"));
    AtomicFile::Replace(target, std::string_view("2nd"));
    EXPECT_EQ(TemporaryFolder::ReadAll(target), "2nd");
    EXPECT_EQ(FilesIn(folder), std::vector<std::string>{"mapinfo1.txt"});
}

// Each case stops where a crash could strike and checks what a restart would find.
TEST(AtomicFile, ACrashAtAnyPointLeavesTheOldOrTheNewContent) {
    enum class Stop { TemporaryHalfWritten, TemporaryWritten, Renamed };
    struct Case {
        Stop stop;
        // Also tells whether a temporary is left over: both stops before the rename leave one to
        // clear, while the rename uses it up.
        bool keepsOld;
    };
    const std::string oldContent = R"({"gameLevels":3,"starObtained":0})";
    // Differs from the old content in one digit and not in length, so comparing sizes could not
    // tell the two apart.
    const std::string newContent = R"({"gameLevels":3,"starObtained":3})";
    for (const Case& c : {Case{Stop::TemporaryHalfWritten, true},
                          Case{Stop::TemporaryWritten, true}, Case{Stop::Renamed, false}}) {
        TemporaryFolder folder;
        const std::string target = folder.Write("mapinfo3.txt", oldContent);
        switch (c.stop) {
            case Stop::TemporaryHalfWritten:
                // Written by hand to stand for an interrupted write: 16 of the 33 bytes, under a
                // name of the form the sweep recognises.
                folder.Write("mapinfo3.txt.tmp-a1B2c3",
                             newContent.substr(0, newContent.size() / 2));
                break;
            case Stop::TemporaryWritten:
                AtomicFile::WriteTemporary(target, Bytes(newContent));
                break;
            case Stop::Renamed:
                AtomicFile::CommitTemporary(AtomicFile::WriteTemporary(target, Bytes(newContent)),
                                            target);
                break;
        }
        EXPECT_EQ(TemporaryFolder::ReadAll(target), c.keepsOld ? oldContent : newContent)
            << "stopped at step " << static_cast<int>(c.stop);

        // The restart clears what the crash left, and the next write takes the target's place.
        EXPECT_EQ(AtomicFile::RemoveStaleTemporaries(folder.Path(), IsRecord), c.keepsOld ? 1 : 0);
        AtomicFile::Replace(target, std::string_view("after restart"));
        EXPECT_EQ(TemporaryFolder::ReadAll(target), "after restart");
        EXPECT_EQ(FilesIn(folder), std::vector<std::string>{"mapinfo3.txt"});
    }
}

// Two games on one folder once shared one temporary and committed a torn record.
TEST(AtomicFile, WritersOfTheSameFileNeverMixTheirBytes) {
    TemporaryFolder folder;
    const std::string target = folder / "mapinfo5.txt";
    // Both temporaries for one target exist at once. Had they shared a path, the 10 bytes of the
    // second would have replaced the 4000 of the first.
    const std::string first = AtomicFile::WriteTemporary(target, Bytes(std::string(4000, 'a')));
    const std::string second = AtomicFile::WriteTemporary(target, Bytes(std::string(10, 'b')));
    EXPECT_NE(first, second);
    EXPECT_EQ(TemporaryFolder::ReadAll(first), std::string(4000, 'a'));
    // Committed in the opposite order to the writing, so the last commit decides the content, not
    // the last write.
    AtomicFile::CommitTemporary(second, target);
    AtomicFile::CommitTemporary(first, target);
    EXPECT_EQ(TemporaryFolder::ReadAll(target), std::string(4000, 'a'));

    std::vector<std::thread> writers;
    // Eight writers, 'c' to 'j', whose lengths follow from their letters: 'c' is 99 and writes
    // 3099 bytes, 'j' is 106 and writes 3106.
    for (char letter = 'c'; letter < 'k'; ++letter) {
        // The letter is copied because the loop goes on changing it; the target can be a reference
        // because the threads are joined before it goes.
        writers.emplace_back([&target, letter] {
            const std::string content(3000 + letter, letter);
            for (int round = 0; round < 20; ++round) {
                AtomicFile::Replace(target, std::string_view(content));
            }
        });
    }
    for (std::thread& writer : writers) {
        writer.join();
    }
    const std::string last = TemporaryFolder::ReadAll(target);
    // Has to stop the test here, since front() on an empty string is undefined.
    ASSERT_FALSE(last.empty());
    // Which writer came last is left to chance, so the first byte names it and gives the length
    // and letter the whole file must have.
    EXPECT_EQ(last, std::string(3000 + last.front(), last.front())) << "a torn file";
    EXPECT_EQ(FilesIn(folder), std::vector<std::string>{"mapinfo5.txt"});
}

TEST(AtomicFile, OnlyTheTemporariesOfTheGamesOwnFilesAreRemoved) {
    struct Case {
        const char* name;
        bool removed;
    };
    // A removable name is a record's name followed by ".tmp", or by ".tmp-" and six characters:
    // "-ab" is too short, ".tmp-abcdef" has no target before it, and "notes.tmp" fails the
    // predicate because its target is "notes".
    const Case cases[] = {
        {"mapinfo1.txt.tmp-Ab3dE9", true},
        {"mapinfo1.txt.tmp", true},
        {"mapinfo1.txt", false},
        {"preferences.sqlite-wal", false},
        {"mapinfo1.txt.tmp-ab", false},
        {".tmp-abcdef", false},
        {"mapinfo1.txt.bad-1700000000123", false},
        // The player's own files, whatever they are called.
        {"notes.tmp", false},
        {"report.docx.tmp", false},
        {"thesis.tmp-Ab12Cd", false},
    };
    TemporaryFolder folder;
    int removed = 0;
    for (const Case& c : cases) {
        folder.Write(c.name, "x");
        removed += c.removed ? 1 : 0;
    }
    // Its name would qualify if it were a file. It is made outside the loop, so the expected count
    // leaves it out.
    std::filesystem::create_directory(folder / "mapinfo2.txt.tmp");
    EXPECT_EQ(AtomicFile::RemoveStaleTemporaries(folder.Path(), IsRecord), removed);
    for (const Case& c : cases) {
        EXPECT_EQ(std::filesystem::exists(folder / c.name), !c.removed) << c.name;
    }
    EXPECT_TRUE(std::filesystem::is_directory(folder / "mapinfo2.txt.tmp")) << "only files go";
    // "ab/de!" has the right length of six, so it is the characters themselves that rule this name
    // out.
    EXPECT_EQ(AtomicFile::TargetOfTemporary("mapinfo1.txt.tmp-ab/de!"), std::nullopt);
}

TEST(AtomicFile, AFailedReplaceNamesTheFileAndKeepsTheTarget) {
    TemporaryFolder folder;
    // A folder with something in it cannot be renamed over.
    const std::string target = folder / "kept";
    std::filesystem::create_directory(target);
    folder.Write("kept/inside.txt", "old");
    try {
        AtomicFile::Replace(target, std::string_view("new"));
        FAIL() << "expected a FileError";
    } catch (const FileError& error) {
        EXPECT_NE(std::string(error.what()).find("kept"), std::string::npos) << error.what();
    }
    EXPECT_EQ(TemporaryFolder::ReadAll(folder / "kept/inside.txt"), "old");
    EXPECT_EQ(FilesIn(folder), std::vector<std::string>{"kept"}) << "no temporary is left";
    // Missing parent folders are not created by Replace; they make it fail with the same error
    // type.
    EXPECT_THROW(AtomicFile::Replace(folder / "missing/sub/file.txt", std::string_view("x")),
                 FileError);
}

}  // namespace
}  // namespace Platform
