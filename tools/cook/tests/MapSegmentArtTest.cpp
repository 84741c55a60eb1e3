/*
 * Checks the painted level map as a whole and after it is cut into segments. The suite paints and
 * cuts it once, and the tests share both results, so they must only read them. One test samples
 * the map at each level's button; the other compares segment sizes and the colour steps across the
 * cuts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "Games/Tessel/Scripts/LevelSelect/LevelMapTable.h"
#include "MapSegmentArt.h"

namespace TesselCook {
namespace {

namespace Table = TesselGame::LevelMapTable;

// The largest gap in a single channel, from 0 to 1; alpha is ignored.
float Difference(Colour a, Colour b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

// The largest colour step between two neighbouring rows, over a picture's width.
float RowStep(const Image& upper, int upperRow, const Image& lower, int lowerRow) {
    // The width comes from the upper picture, so the lower one must be at least as wide.
    float step = 0.0f;
    for (int x = 0; x < upper.Width(); ++x) {
        step = std::max(step, Difference(upper.At(x, upperRow), lower.At(x, lowerRow)));
    }
    return step;
}

class LevelMapArt : public testing::Test {
protected:
    static void SetUpTestSuite() {
        map = new Image(PaintLevelMap());
        segments = new std::vector<Image>(CutIntoSegments(*map));
    }
    static void TearDownTestSuite() {
        delete segments;
        delete map;
    }
    static Image* map;
    static std::vector<Image>* segments;
};
Image* LevelMapArt::map = nullptr;
std::vector<Image>* LevelMapArt::segments = nullptr;

TEST_F(LevelMapArt, TheRoadRunsUnderEveryButton) {
    const Colour road = Hex(0xFFF3D6);
    const Colour stone = Hex(0xF0D9A6);
    for (int level = 1; level <= Table::SegmentCount * Table::SlotsPerSegment; ++level) {
        const Point at = ButtonPixel(level);
        const Colour seen = map->At(static_cast<int>(at.x), static_cast<int>(at.y));
        // Matching either colour is enough, since a button may sit on plain road or on a stone.
        // The limit of 0.03 is about 7 steps of 255.
        EXPECT_LT(std::min(Difference(seen, road), Difference(seen, stone)), 0.03f)
            << "level " << level;
    }
}

TEST_F(LevelMapArt, EachSegmentIsItsFrameAndTheyJoinWithoutASeam) {
    // Stops the test on a wrong count, because the loops below index the vector up to
    // SegmentCount.
    ASSERT_EQ(segments->size(), static_cast<std::size_t>(Table::SegmentCount));
    for (int i = 0; i < Table::SegmentCount; ++i) {
        const Image& segment = (*segments)[static_cast<std::size_t>(i)];
        EXPECT_EQ(segment.Width(), Table::SegmentWidth * MapPixelsPerUnit) << i;
        EXPECT_EQ(segment.Height(), Table::Segments[i].height * MapPixelsPerUnit) << i;
        EXPECT_EQ(segment.At(0, 0).a, 1.0f) << "a segment covers its whole frame";
    }
    // Across each cut, "Map" i + 1's bottom row follows "Map" i's top row no more abruptly than
    // rows follow each other inside a segment.
    for (int i = 0; i + 1 < Table::SegmentCount; ++i) {
        // Segments are stacked upwards: the next index lies above, so its last row meets row 0 of
        // this one.
        const Image& lower = (*segments)[static_cast<std::size_t>(i)];
        const Image& upper = (*segments)[static_cast<std::size_t>(i) + 1];
        // The limit is taken from the rows beside the cut, because the painting has steps of its
        // own there. The extra 0.05 allows about 13 steps of 255.
        const float inside =
            std::max(RowStep(lower, 1, lower, 0),
                     RowStep(upper, upper.Height() - 1, upper, upper.Height() - 2));
        EXPECT_LE(RowStep(upper, upper.Height() - 1, lower, 0), inside + 0.05f) << "Map" << i + 1;
    }
}

}  // namespace
}  // namespace TesselCook
