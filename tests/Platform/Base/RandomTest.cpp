/*
 * Checks the game's random numbers in two ways: draw for draw against GNU's standard distributions
 * on an engine with the same seed, compiled only with that library, and by range and spread.
 */
#include "Platform/Base/Random.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace Platform::Testing {
namespace {

// What the desktop dealt before the game drew its own numbers: GNU's distributions on the same
// engine. A seed must go on dealing the same levels and shuffles.
#if defined(__GLIBCXX__)
TEST(RandomTest, ASeedDrawsWhatTheDesktopsLibraryDrew) {
    // The last range is 2^31 wide, one more than an int can hold, and {3, 4} holds a single value.
    const std::vector<std::pair<int, int>> ranges = {{0, 2}, {0, 7},       {-5, 5},
                                                     {3, 4}, {0, 1 << 30}, {-(1 << 30), 1 << 30}};
    for (std::uint64_t seed : {0ull, 1ull, 42ull, 0x9E3779B97F4A7C15ull}) {
        RandomGenerator ours(seed);
        std::mt19937_64 theirs(seed);
        for (int draw = 0; draw < 2000; ++draw) {
            const auto [minimum, maximumExclusive] = ranges[draw % ranges.size()];
            // The standard distribution includes its upper bound, so {0, 7} becomes 0 to 6.
            std::uniform_int_distribution<int> integers(minimum, maximumExclusive - 1);
            ASSERT_EQ(ours.Range(minimum, maximumExclusive), integers(theirs))
                << "seed " << seed << ", draw " << draw;
            std::uniform_real_distribution<float> floats(0.0f, 1.0f);
            ASSERT_EQ(ours.Value(), floats(theirs)) << "seed " << seed << ", draw " << draw;
        }
    }
}
#endif

TEST(RandomTest, DrawsStayInTheirRange) {
    RandomGenerator generator(7);
    EXPECT_EQ(generator.Range(5, 5), 5) << "an empty range answers its minimum";
    EXPECT_EQ(generator.Range(5, 2), 5);
    std::vector<int> seen(6, 0);
    for (int draw = 0; draw < 6000; ++draw) {
        const int value = generator.Range(-3, 3);
        ASSERT_GE(value, -3);
        ASSERT_LT(value, 3);
        ++seen[value + 3];
        const float share = generator.Value();
        ASSERT_GE(share, 0.0f);
        ASSERT_LT(share, 1.0f);
    }
    // Six values share 6000 draws, about 1000 each; the seed is fixed, so the counts do not vary
    // between runs.
    for (int count : seen) {
        EXPECT_GT(count, 800) << "every value comes about as often";
    }
}

}  // namespace
}  // namespace Platform::Testing
