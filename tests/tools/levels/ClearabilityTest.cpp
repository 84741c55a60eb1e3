#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "Clearability.h"
#include "Games/Tessel/Scripts/Board/TesselExtensions.h"
#include "MaskFile.h"

namespace TesselLevels {
namespace {

std::vector<MaskFile> PackagedMasks() {
    return ReadMaskFiles(std::filesystem::path(TESSEL_SOURCE_DIR) / "assets");
}

TEST(Clearability, EveryRunDealsTheSameBoardsAndEachDealItsOwn) {
    const std::vector<MaskFile> files = PackagedMasks();
    const MaskFile& level30 = files[29];
    ASSERT_TRUE(level30.mask);
    const TesselGame::Board first = DealBoard(level30, 0);
    EXPECT_EQ(first.m_blockInfoList, DealBoard(level30, 0).m_blockInfoList);
    EXPECT_NE(first.m_blockInfoList, DealBoard(level30, 1).m_blockInfoList);
    // The other screen class's mask of the same level gets other seeds.
    const MaskFile& otherClass = files[90 + 29];
    EXPECT_NE(TesselGame::TesselExtensions::AnimationNameInvertedOrder(first.m_blockInfoList),
              TesselGame::TesselExtensions::AnimationNameInvertedOrder(
                  DealBoard(otherClass, 0).m_blockInfoList));
    EXPECT_EQ(first.FilledCount(), level30.tiles);
}

TEST(Clearability, TheFiguresDoNotDependOnTheThreads) {
    std::vector<MaskFile> files = PackagedMasks();
    // small_iPhone levels 41 to 50, among the hardest of the packaged ones.
    files.erase(files.begin() + 90 + 50, files.end());
    files.erase(files.begin(), files.begin() + 90 + 40);
    files.push_back(MaskFile{});  // a file that could not be read
    SolveOptions options;
    options.deals = 12;
    // Far more than any of these boards needs, even in a sanitizer build.
    options.seconds = 60;
    options.jobs = 1;
    const std::vector<Clearability> alone = MeasureClearability(files, options);
    options.jobs = 4;
    const std::vector<Clearability> together = MeasureClearability(files, options);
    ASSERT_EQ(alone.size(), files.size());
    int cleared = 0;
    for (std::size_t i = 0; i + 1 < files.size(); ++i) {
        EXPECT_EQ(alone[i].deals, 12);
        EXPECT_EQ(alone[i].unknown, 0);
        EXPECT_EQ(alone[i].cleared, together[i].cleared) << files[i].path;
        EXPECT_EQ(alone[i].medianTilesAtDeadEnd, together[i].medianTilesAtDeadEnd);
        EXPECT_EQ(alone[i].medianTilesAtDeadEnd.has_value(), alone[i].cleared < 12);
        cleared += alone[i].cleared;
    }
    EXPECT_EQ(alone.back().deals, 0);
    // Some deals there are lost.
    EXPECT_LT(cleared, 10 * 12);
}

}  // namespace
}  // namespace TesselLevels
