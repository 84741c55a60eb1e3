/*
 * Checks where the game may write, and how local files are read or set aside when their content is
 * bad. WritableFolder, Clock and the environment are state shared by the whole process, so each
 * test that changes one puts it back at its end. An absent file is an ordinary result for reading,
 * while a path of the wrong kind throws FileError.
 */
#include "Platform/Assets/FileError.h"
#include "Platform/Assets/LocalFile.h"
#include "Platform/Assets/TemporaryFolder.h"
#include "Platform/Assets/WritableFolder.h"
#include "Platform/Base/Clock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace Platform {
namespace {

using Testing::TemporaryFolder;

TEST(WritableFolder, SetPathUsesTheFolderItselfAndCreatesIt) {
    TemporaryFolder root;
    // Both levels are missing and the path ends in a slash: the folders are created, and Path
    // gives the name without the slash.
    WritableFolder::SetPath(root / "deep/data/");
    EXPECT_EQ(WritableFolder::Path(), root / "deep/data");
    EXPECT_TRUE(std::filesystem::is_directory(root / "deep/data"));

    const std::string file = root.Write("plain.txt", "x");
    EXPECT_THROW(WritableFolder::SetPath(file), FileError);
    EXPECT_THROW(WritableFolder::SetPath(""), FileError);
    EXPECT_EQ(WritableFolder::Path(), root / "deep/data") << "a refused path changes nothing";
    WritableFolder::Reset();
}

TEST(WritableFolder, PerUserFolderIsNamedByTheApplication) {
    TemporaryFolder home;
    const char* oldHome = std::getenv("XDG_DATA_HOME");
    // setenv may invalidate the pointer from getenv, so the text is copied first. Later oldHome is
    // only tested for null, which tells an unset variable from an empty one.
    const std::string kept = oldHome ? oldHome : "";
    setenv("XDG_DATA_HOME", home.Path().c_str(), 1);
    WritableFolder::Reset();
    WritableFolder::SetApplication("", "");
    EXPECT_THROW(WritableFolder::Path(), FileError) << "no application, no folder";
    WritableFolder::SetApplication("Maker", "some-game");
    // Only the second name given to SetApplication appears in the path; "Maker" does not.
    EXPECT_EQ(WritableFolder::Path(), home / "some-game");
    EXPECT_TRUE(std::filesystem::is_directory(home / "some-game"));
    oldHome ? setenv("XDG_DATA_HOME", kept.c_str(), 1) : unsetenv("XDG_DATA_HOME");
    WritableFolder::Reset();
}

TEST(LocalFile, ReadTellsAMissingFileFromAnUnreadableOne) {
    TemporaryFolder folder;
    EXPECT_EQ(LocalFile::Read(folder / "absent.txt"), std::nullopt);
    // The length is given because the text holds a zero byte, at which a plain literal would end
    // after "a".
    EXPECT_EQ(LocalFile::Read(folder.Write("bytes.bin", std::string("a\0b", 3))),
              std::string("a\0b", 3));
    EXPECT_THROW(LocalFile::Read(folder.Path()), FileError);
}

TEST(LocalFile, KeepAsideNeverOverwritesAnEarlierCopy) {
    TemporaryFolder folder;
    // With the clock held still, both copies would get the same time in their names, so the second
    // call has to find another name.
    Clock::Set(std::make_shared<ManualClock>(1700000000123));
    const std::string path = folder / "mapinfo12.txt";
    folder.Write("mapinfo12.txt", "first bad");
    const std::string first = LocalFile::KeepAside(path);
    // KeepAside moved the first file away, so the path must be filled again before the second
    // call.
    folder.Write("mapinfo12.txt", "second bad");
    const std::string second = LocalFile::KeepAside(path);
    Clock::Reset();

    EXPECT_EQ(first, folder / "mapinfo12.txt.bad-1700000000123");
    EXPECT_NE(second, first);
    EXPECT_EQ(TemporaryFolder::ReadAll(first), "first bad");
    EXPECT_EQ(TemporaryFolder::ReadAll(second), "second bad");
    EXPECT_FALSE(LocalFile::Exists(path));
    EXPECT_THROW(LocalFile::KeepAside(path), FileError);
}

}  // namespace
}  // namespace Platform
