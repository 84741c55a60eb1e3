/*
 * Runs the tool exchange on the full play scene, with a scripted host in place of the phone. Watch
 * asks the server through the host, a yes leads to the ad, and the ad's messages come back to the
 * popup by its object name. A reward followed by the close adds one tool, stores the time of the
 * ad and lets play go on. Refusals, an ad asked for too soon and stray messages must leave counts
 * and popup as they are.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>

#include "Games/Tessel/Scripts/Play/PlaySceneFixture.h"
#include "Platform/Base/Clock.h"
#include "Platform/Core/HostMessages.h"
#include "Platform/UI/Text.h"
#include "SSTools/ToastProbe.h"

namespace TesselGame::Testing {
namespace {

class ExchangeOnPlayScreen : public PlaySceneTest {
protected:
    // A host like a phone's: the server's reply comes on a thread of its own, and the ad it then
    // plays earns its reward and is closed.
    void PlayAdsLikeAPhone(std::string reply) {
        // The reply is captured by copy, because the host calls this long after PlayAdsLikeAPhone
        // has returned.
        host.host->onCall = [reply](const std::string& method, const HostArguments& args) {
            if (method == "marsHttpPost") {
                std::shared_ptr<HttpCallBackInterface> callback = ScriptedHost::Callback(args);
                // Joining at once keeps the call on a foreign thread, yet makes sure it is over
                // before the test goes on.
                std::thread([callback, reply] { callback->onSuccess(reply); }).join();
            } else if (method == "showRewardAds") {
                // The first argument of the call names the object the messages go to. The reward
                // has to come before the close, since the close is what grants the tool.
                Platform::HostMessages::Post(ScriptedHost::Text(args, 0), "onReward", "");
                Platform::HostMessages::Post(ScriptedHost::Text(args, 0), "adsClose", "");
            }
        };
    }

    // Reads the label the player sees, so it also fails when the count is stored but the tool bar
    // is not refreshed.
    std::string BombCount() {
        const Platform::Transform* count =
            game().useBombBtnObject->transform().Find("CircleBg/Text");
        return count->gameObject().GetComponent<Platform::Text>()->text;
    }
};

TEST_F(ExchangeOnPlayScreen, ARewardResumesPlayAndTheToolBarShowsTheNewCount) {
    SetTools(0, 0, 0);
    Start(MixedBoard);
    game().ShowExchangeView(GamePropBomb);
    Step();
    ASSERT_EQ(game().gameStatus, GameStatus::Popup);

    // Sent without pressing Watch, so this covers only the receiving side. Both messages are
    // handled in order within the one Step.
    Platform::HostMessages::Post("GameExchange", "onReward", "");
    Platform::HostMessages::Post("GameExchange", "adsClose", "");
    Step();
    EXPECT_EQ(game().gameStatus, GameStatus::Normal);
    EXPECT_EQ(BombCount(), "1");
}

TEST_F(ExchangeOnPlayScreen, TheWatchButtonEarnsTheToolAndTheNextAdWaitsItsTurn) {
    host.host->answers["appConfig"] = "0#30";
    PlayAdsLikeAPhone(R"({"response": {"showads": 1, "msg": ""}})");
    SetTools(0, 0, 0);
    Start(MixedBoard);
    // With no bombs left, the button opens the exchange instead of using a tool.
    Press("Canvas/BottomBar/UseBombBtn/Button");
    ASSERT_NE(Platform::GameObject::Find("GameExchange"), nullptr);
    StepSeconds(0.5);
    Press("PopupCanvas/GameExchange/Watch");
    // Long enough for the reply, the two ad messages and the closing of the popup.
    StepSeconds(0.6);
    EXPECT_EQ(Platform::Preferences::GetInt("useBomb"), 1);
    EXPECT_EQ(Platform::Preferences::GetString("Rewardads-show-0"),
              std::to_string(Platform::Clock::UnixMillis()));
    EXPECT_EQ(Platform::GameObject::Find("GameExchange"), nullptr);
    EXPECT_EQ(game().gameStatus, GameStatus::Normal);
    EXPECT_EQ(BombCount(), "1");

    // Another tool this time, but the interval applies all the same: the time of the last ad is
    // kept once for reward ads, not per tool.
    game().ShowExchangeView(GamePropRefreshMap);
    StepSeconds(0.5);
    Press("PopupCanvas/GameExchange/Watch");
    EXPECT_EQ(host.host->CallsOf("marsHttpPost").size(), 1u) << "asked again within 30 s";
    EXPECT_EQ(ToastTexts(), std::vector<std::string>{"0x9暂无激励广告，休息一下吧！"});
    EXPECT_EQ(Platform::Preferences::GetInt("refreshMap"), 0);
    EXPECT_NE(Platform::GameObject::Find("GameExchange"), nullptr) << "the exchange stays open";
}

TEST_F(ExchangeOnPlayScreen, ARefusalByTheServerKeepsTheExchangeOpenAndShowsItsMessage) {
    PlayAdsLikeAPhone(R"({"response": {"showads": 0, "msg": "今天的广告已经看完了"}})");
    SetTools(0, 0, 0);
    Start(MixedBoard);
    game().ShowExchangeView(GamePropBomb);
    StepSeconds(0.5);
    Press("PopupCanvas/GameExchange/Watch");
    Step();
    EXPECT_EQ(ToastTexts(), std::vector<std::string>{"今天的广告已经看完了"});
    EXPECT_EQ(Platform::Preferences::GetInt("useBomb"), 0);
    // A refusal stores no time, so it does not start the interval.
    EXPECT_FALSE(Platform::Preferences::HasKey("Rewardads-show-0"));
    EXPECT_NE(Platform::GameObject::Find("GameExchange"), nullptr);
}

TEST_F(ExchangeOnPlayScreen, StrayHostMessagesChangeNothing) {
    SetTools(0, 0, 0);
    Start(MixedBoard);
    game().ShowExchangeView(GamePropBomb);
    Step();
    // Four near misses: a receiver of another name, an unknown method, a known method sent to
    // another object, and a close with no reward before it.
    Platform::HostMessages::Post("GameExchangePopup", "onReward", "");
    Platform::HostMessages::Post("GameExchange", "showFireworks", "");
    Platform::HostMessages::Post("GameDataObject", "adsClose", "");
    Platform::HostMessages::Post("GameExchange", "adsClose", "");
    Step(3);
    EXPECT_EQ(Platform::Preferences::GetInt("useBomb"), 0);
    EXPECT_FALSE(Platform::Preferences::HasKey("Rewardads-show-0"));
    EXPECT_FALSE(Platform::Preferences::HasKey("Interstitialads-show"));
    EXPECT_TRUE(host.host->CallsOf("marsHttpPost").empty());
    EXPECT_NE(Platform::GameObject::Find("GameExchange"), nullptr);
    EXPECT_EQ(game().gameStatus, GameStatus::Popup);
}

}  // namespace
}  // namespace TesselGame::Testing
