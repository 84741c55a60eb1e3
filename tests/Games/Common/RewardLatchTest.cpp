#include "Games/Common/RewardLatch.h"

#include <gtest/gtest.h>

#include <string>

namespace TesselGame {
namespace {

// "m" marks a reward, "t" takes it at an ad's close; what each take handed out, in order.
TEST(RewardLatch, HandsOutEachRewardOnceAtTheNextClose) {
    const struct {
        const char* events;
        const char* taken;
    } cases[] = {
        {"t", "0"},      // an ad closed without a reward
        {"mt", "1"},     // rewarded, then closed
        {"mtt", "10"},   // a second close grants nothing more
        {"mmt", "1"},    // "onReward" and "interstitialAdShow" for one ad
        {"mtmt", "11"},  // two ads, two rewards
        {"tmt", "01"},
    };
    for (const auto& c : cases) {
        RewardLatch latch;
        std::string taken;
        for (const char* event = c.events; *event != '\0'; ++event) {
            if (*event == 'm') {
                latch.Mark();
                EXPECT_TRUE(latch.marked());
            } else {
                taken += latch.Take() ? '1' : '0';
                EXPECT_FALSE(latch.marked()) << "a take leaves nothing to hand out";
            }
        }
        EXPECT_EQ(taken, c.taken) << c.events;
    }
}

}  // namespace
}  // namespace TesselGame
