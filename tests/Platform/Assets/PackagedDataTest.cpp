/*
 * Runs one set of checks over the same files mounted as a plain folder and as a zip archive, where
 * reads must give equal results and just the questions about real paths on disk differ.
 * PackagedText adds a scratch file on top, which is written when the source is an archive. The
 * mount is shared by the whole process, so tests that mount something unmount it before their
 * folders are removed.
 */
#include "Platform/Assets/PackagedData.h"

#include "Platform/Assets/FileError.h"
#include "Platform/Assets/PackagedText.h"
#include "Platform/Assets/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace Platform {
namespace {

using Testing::TemporaryFolder;
using Testing::ZipFolder;

// The same packaged files, mounted once as a folder and once as an archive.
class PackagedDataMount : public testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        // The CRLF line ends here and the byte order mark in the next file show that reads return
        // the stored bytes without translating them.
        source_.Write("LinkMap/iPhone/map_1.csv", "0,1\r\n1,0\r\n");
        source_.Write("Language/en.json", "\xEF\xBB\xBFplay#Play\n");
        // Zeros pack small, as a hostile archive's huge file would.
        source_.Write("Layouts/Huge.json", std::string(3 * 64 * 1024 + 1, '0'));
        if (Archive()) {
            // The archive goes into a second folder, so that zip does not find its own output
            // among the files to pack. It is made after all the writes, since it holds what was
            // there at that moment.
            ZipFolder(source_.Path(), work_ / "package.zip");
            PackagedData::Mount(work_ / "package.zip");
        } else {
            PackagedData::Mount(source_.Path());
        }
    }
    // Runs before the fixture's members are destroyed, so the mount is gone before the folders
    // behind it.
    void TearDown() override { PackagedData::Unmount(); }
    bool Archive() const { return GetParam(); }

    TemporaryFolder source_;
    TemporaryFolder work_;
};

TEST_P(PackagedDataMount, ReadsFilesByRelativePath) {
    EXPECT_EQ(PackagedData::IsPlainFolder(), !Archive());
    EXPECT_TRUE(PackagedData::Exists("LinkMap/iPhone/map_1.csv"));
    EXPECT_FALSE(PackagedData::Exists("LinkMap/iPhone")) << "a folder is not a file";
    EXPECT_FALSE(PackagedData::Exists("LinkMap/iPhone/map_2.csv"));

    const auto bytes = PackagedData::ReadBytes("LinkMap/iPhone/map_1.csv");
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), "0,1\r\n1,0\r\n");
    EXPECT_EQ(PackagedData::ReadText("Language/en.json"), "\xEF\xBB\xBFplay#Play\n");
    EXPECT_EQ(PackagedData::ReadBytes("LinkMap/iPhone/map_2.csv"), std::nullopt);
    // A real path can be handed out just for a folder mount; a file inside an archive has none.
    EXPECT_EQ(PackagedData::PlainFilePath("Language/en.json").has_value(), !Archive());
}

TEST_P(PackagedDataMount, RefusesPathsThatLeaveThePackage) {
    // Leaving the package is an error when reading, unlike a missing file, which gives nullopt.
    // Exists answers false for both.
    EXPECT_THROW(PackagedData::ReadBytes("../outside.txt"), FileError);
    EXPECT_FALSE(PackagedData::Exists("../outside.txt"));
}

TEST_P(PackagedDataMount, TextIsCopiedToTheScratchFileOnlyFromAnArchive) {
    const std::string scratch = work_ / "tempTxtData";
    // Old content shows whether the scratch file was touched. At 25 bytes it is longer than the 10
    // bytes of the map, so a write that did not truncate would leave a tail.
    work_.Write("tempTxtData", "left from an earlier read");

    EXPECT_EQ(PackagedText::Read("LinkMap/iPhone/map_1.csv", scratch, 1024), "0,1\r\n1,0\r\n");
    EXPECT_EQ(TemporaryFolder::ReadAll(scratch),
              Archive() ? "0,1\r\n1,0\r\n" : "left from an earlier read");
    EXPECT_EQ(PackagedText::Read("LinkMap/iPhone/map_9.csv", scratch, 1024), std::nullopt);
}

TEST_P(PackagedDataMount, AFileLargerThanItsKindMayHoldIsRefusedNamingIt) {
    // 196608 bytes, one fewer than the file holds, so this cap tests the exact edge and 10 a limit
    // far below the size.
    const std::size_t cap = 3 * 64 * 1024;
    for (const std::size_t maxBytes : {cap, std::size_t{10}}) {
        try {
            PackagedData::ReadText("Layouts/Huge.json", maxBytes);
            ADD_FAILURE() << "read past a cap of " << maxBytes;
        } catch (const NotAGameFileError& error) {
            EXPECT_EQ(std::string(error.what()),
                      "cannot read packaged file Layouts/Huge.json: it holds more than " +
                          std::to_string(maxBytes) + " bytes, more than a file of its kind may");
        }
    }
    // The limit is inclusive: a file of exactly the permitted size is read whole.
    EXPECT_EQ(PackagedData::ReadText("Layouts/Huge.json", cap + 1)->size(), cap + 1);
    EXPECT_THROW(PackagedText::Read("Layouts/Huge.json", work_ / "tempTxtData", cap),
                 NotAGameFileError);
}

INSTANTIATE_TEST_SUITE_P(FolderAndArchive, PackagedDataMount, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Archive" : "Folder"; });

TEST(PackagedData, MountingAMissingPathFailsAndNothingIsReadable) {
    // Starts from no mount, whatever ran earlier, so the checks after the failure cannot see an
    // older one.
    PackagedData::Unmount();
    EXPECT_THROW(PackagedData::Mount("/nonexistent/tessel-data"), FileError);
    EXPECT_FALSE(PackagedData::IsMounted());
    EXPECT_FALSE(PackagedData::IsPlainFolder());
    EXPECT_EQ(PackagedData::ReadBytes("anything.txt"), std::nullopt);
}

TEST(PackagedData, ALaterMountReplacesTheEarlierOne) {
    TemporaryFolder first;
    TemporaryFolder second;
    first.Write("only-in-first.txt", "1");
    second.Write("only-in-second.txt", "2");
    PackagedData::Mount(first.Path());
    // No unmount comes in between: mounting again drops the first folder instead of layering the
    // second over it.
    PackagedData::Mount(second.Path());
    EXPECT_FALSE(PackagedData::Exists("only-in-first.txt"));
    EXPECT_TRUE(PackagedData::Exists("only-in-second.txt"));
    PackagedData::Unmount();
}

}  // namespace
}  // namespace Platform
