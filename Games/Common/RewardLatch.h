#pragma once

namespace TesselGame {

// Remembers that the host granted an ad's reward while the ad still plays ("onReward", or
// "interstitialAdShow") and hands it out once, when the ad closes ("adsClose"). Taking clears
// it before the reward is granted, so a grant that fails half-way is never made twice, and an
// ad closed without a reward hands out nothing.
class RewardLatch {
public:
    void Mark() { marked_ = true; }
    // True once per mark.
    bool Take() {
        const bool marked = marked_;
        marked_ = false;
        return marked;
    }
    bool marked() const { return marked_; }

private:
    bool marked_ = false;
};

}  // namespace TesselGame
