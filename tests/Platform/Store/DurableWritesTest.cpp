#include "Platform/Assets/DurableWrites.h"

#include "Platform/Assets/AtomicFile.h"
#include "Platform/Assets/FileError.h"
#include "Platform/Assets/TemporaryFolder.h"
#include "Platform/Base/Log.h"
#include "Platform/Store/PreferenceStore.h"
#include "Platform/Store/StoreWriteLock.h"

#include <gtest/gtest.h>

namespace Platform {
namespace {

using Testing::TemporaryFolder;

// Counts the writes the listener is told of while it lives.
class WriteNotices {
public:
    WriteNotices() {
        DurableWrites::SetListener([this] { ++count; });
    }
    ~WriteNotices() { DurableWrites::SetListener(nullptr); }
    WriteNotices(const WriteNotices&) = delete;
    WriteNotices& operator=(const WriteNotices&) = delete;

    int count = 0;
};

// A storage that lives apart from the file system (a browser's) keeps what the listener is told
// of: every finished write, and no write that failed.
TEST(DurableWrites, EveryRecordAndPreferenceThatReachesTheFilesIsToldOnceAndNoFailedOne) {
    TemporaryFolder folder;
    WriteNotices notices;

    AtomicFile::Replace(folder / "mapinfo1.txt", std::string_view("{}"));
    EXPECT_EQ(notices.count, 1);
    EXPECT_THROW(AtomicFile::Replace(folder / "absent/mapinfo2.txt", std::string_view("{}")),
                 FileError);
    EXPECT_EQ(notices.count, 1) << "a write that failed";

    const std::string path = folder / "preferences.sqlite";
    PreferenceStore store(path, 20);
    const int opened = notices.count;
    store.SetInt("coinAmount", 40);
    store.SetString("signInDate", "2024-03-01");
    EXPECT_EQ(notices.count, opened + 2);
    {
        const Testing::StoreWriteLock lock(path);
        Log::SetQuiet(true);
        store.SetInt("coinAmount", 45);
        Log::SetQuiet(false);
        EXPECT_EQ(notices.count, opened + 2) << "a change the store has not taken";
    }
    store.SetInt("useBomb", 1);
    EXPECT_EQ(notices.count, opened + 3) << "the kept change and the new one, stored together";
}

}  // namespace
}  // namespace Platform
