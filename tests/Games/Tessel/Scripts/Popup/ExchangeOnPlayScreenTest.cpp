#include <gtest/gtest.h>

#include "Games/Tessel/Scripts/Play/PlaySceneFixture.h"
#include "Platform/Core/HostMessages.h"
#include "Platform/UI/Text.h"

namespace TesselGame::Testing {
namespace {

class ExchangeOnPlayScreen : public PlaySceneTest {};

TEST_F(ExchangeOnPlayScreen, ARewardResumesPlayAndTheToolBarShowsTheNewCount) {
    SetTools(0, 0, 0);
    Start(MixedBoard);
    game().ShowExchangeView(GamePropBomb);
    Step();
    ASSERT_EQ(game().gameStatus, GameStatus::Popup);

    Platform::HostMessages::Post("GameExchange", "onReward", "");
    Platform::HostMessages::Post("GameExchange", "adsClose", "");
    Step();
    EXPECT_EQ(game().gameStatus, GameStatus::Normal);
    const Platform::Transform* count = game().useBombBtnObject->transform().Find("CircleBg/Text");
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->gameObject().GetComponent<Platform::Text>()->text, "1");
}

}  // namespace
}  // namespace TesselGame::Testing
