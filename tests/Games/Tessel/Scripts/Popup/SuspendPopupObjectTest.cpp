/*
 * Checks that the pause popup shows how many pauses were stored before it and then stores one
 * more. Each case sets the stored number or leaves it out, runs the popup's first frame and
 * compares the labels with the number kept afterwards.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "Games/Tessel/Scripts/Popup/GameScreenFixture.h"
#include "Games/Tessel/Scripts/Popup/SuspendPopupObject.h"
#include "Platform/UI/Text.h"

namespace TesselGame::Testing {
namespace {

// An empty `stored` stands for a player who has never paused, which is not the same as a stored 0.
struct PauseCase {
    std::optional<int> stored;
    const char* shown;
    int storedAfter;
};

// A missing number is printed as -1, which none of the cases stores.
std::ostream& operator<<(std::ostream& out, const PauseCase& c) {
    return out << "stored " << c.stored.value_or(-1);
}

class PauseCount : public GameScreenTest, public testing::WithParamInterface<PauseCase> {};

TEST_P(PauseCount, ShowsThePausesSoFarAndCountsThisOne) {
    const PauseCase& c = GetParam();
    host.host->answers["currentDeviceLanguage"] = "en";
    if (c.stored) {
        Platform::Preferences::SetInt("gameSuspendNum", *c.stored);
    }
    auto* popup = Platform::Layout::Instantiate("Templates/PausePopup", &popupCanvas->transform())
                      ->GetComponent<SuspendPopupObject>();
    Step();
    // The labels show the old number and the store already holds the new one: a stored 3 is shown
    // as "3" and becomes 4. With nothing stored the popup shows "0" and writes 1.
    EXPECT_EQ(popup->suspendNumLabel->text, c.shown);
    EXPECT_EQ(popup->suspendBgNumLabel->text, c.shown);
    EXPECT_EQ(Platform::Preferences::GetInt("gameSuspendNum"), c.storedAfter);
    EXPECT_EQ(popup->titleLabel->text, "Paused");
    EXPECT_EQ(popup->continueLabel->text, "Continue");
}

INSTANTIATE_TEST_SUITE_P(Cases, PauseCount,
                         testing::Values(PauseCase{3, "3", 4}, PauseCase{1, "1", 2},
                                         PauseCase{std::nullopt, "0", 1}));

}  // namespace
}  // namespace TesselGame::Testing
