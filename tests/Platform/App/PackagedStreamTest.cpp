/*
 * Opens a packaged file as an SDL stream and checks its size, seeking, partial reads and refusals.
 * Each test runs twice, with the same source folder mounted directly or zipped first, so both
 * kinds of mount must behave alike. The mount is shared static state: SetUp makes it and TearDown
 * drops it before the two temporary folders are destroyed.
 */
#include "Platform/App/PackagedStream.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "Platform/Assets/FileError.h"
#include "Platform/Assets/PackagedData.h"
#include "Platform/Assets/TemporaryFolder.h"

namespace Platform {
namespace {

using Testing::TemporaryFolder;
using Testing::ZipFolder;

// A packaged file read through a stream, as fonts and music are: from a folder and an archive.
class PackagedStreamMount : public testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        source_.Write("Fonts/face.ttf", "0123456789abcdef");
        if (GetParam()) {
            // The archive goes into a second folder, so the zip is not written into the folder it
            // is packing.
            ZipFolder(source_.Path(), work_ / "package.zip");
            PackagedData::Mount(work_ / "package.zip");
        } else {
            PackagedData::Mount(source_.Path());
        }
    }
    void TearDown() override { PackagedData::Unmount(); }

    TemporaryFolder source_;
    TemporaryFolder work_;
};

TEST_P(PackagedStreamMount, ReadsAnyPartOfTheFile) {
    SDL_RWops* stream = PackagedStream::Open("Fonts/face.ttf");
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(SDL_RWsize(stream), 16);
    // Five zeroed bytes for reads of four, so the last byte stays the terminator that EXPECT_STREQ
    // needs.
    char part[5] = {};
    EXPECT_EQ(SDL_RWseek(stream, -6, RW_SEEK_END), 10);
    EXPECT_EQ(SDL_RWread(stream, part, 1, 4), 4u);
    EXPECT_STREQ(part, "abcd");
    EXPECT_EQ(SDL_RWseek(stream, 2, RW_SEEK_SET), 2);
    // SDL_RWread counts objects, not bytes: two objects of two bytes return 2 and move the
    // position from 2 to 6, which leaves 16 - 6 = 10 bytes for the next read.
    EXPECT_EQ(SDL_RWread(stream, part, 2, 2), 2u);
    EXPECT_STREQ(part, "2345");
    char rest[100] = {};
    EXPECT_EQ(SDL_RWread(stream, rest, 1, sizeof rest), 10u) << "up to the end";
    EXPECT_LT(SDL_RWseek(stream, -1, RW_SEEK_SET), 0);
    EXPECT_EQ(SDL_RWclose(stream), 0);
}

TEST_P(PackagedStreamMount, AMissingFileHasNoStreamAndAPathOutsideIsRefused) {
    EXPECT_EQ(PackagedStream::Open("Fonts/none.ttf"), nullptr);
    EXPECT_EQ(PackagedStream::Open("Fonts"), nullptr) << "a folder is not a file";
    EXPECT_THROW(PackagedStream::Open("../outside.ttf"), FileError);
}

INSTANTIATE_TEST_SUITE_P(FolderAndArchive, PackagedStreamMount, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Archive" : "Folder"; });

}  // namespace
}  // namespace Platform
