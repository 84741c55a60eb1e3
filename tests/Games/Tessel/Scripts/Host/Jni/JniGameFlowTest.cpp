#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Games/Common/AdsManager.h"
#include "Games/Tessel/Scripts/Play/PlaySceneFixture.h"
#include "Games/Tessel/Scripts/Popup/GameExchange.h"
#include "Games/Tessel/Scripts/Popup/PopupOpening.h"
#include "Games/Tessel/Scripts/Scene/LongPressCopy.h"
#include "JniTestHost.h"
#include "Platform/Base/Clock.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/PointerEvents.h"
#include "SSTools/ToastProbe.h"

namespace TesselGame::Testing {
namespace {

using Platform::GameObject;
using Platform::Preferences;

// The game's own screens on the Java test activity: the ads manager, the play screen and the
// exchange popup, with the host answering on its own threads.
class GameFlowOverJni : public PlaySceneTest {
protected:
    void AddAdsManager() {
        GameObject::Create(AdsManager::ObjectName)->AddComponent<AdsManager>();
        Step();
    }

    // Opens the exchange for the tool and presses its watch button.
    void Watch(GamePropStatus type) {
        // The tool is chosen before the popup is shown and its button pressed. A failed ASSERT in
        // here leaves only this helper, not the test that called it.
        GameObject* popup = Platform::Layout::Instantiate(GameExchange::TemplateName);
        popup->GetComponent<GameExchange>()->updateContentTextLabel(type);
        ASSERT_NE(PopupOpening::Show(*popup, popupCanvas), nullptr);
        Step();
        popup->transform()
            .Find("Watch")
            ->gameObject()
            .GetComponent<Platform::Button>()
            ->onClick.Invoke();
    }

    // Steps frames until done holds; false after ten seconds of the host's threads.
    bool StepWhileWaiting(const std::function<bool()>& done) {
        // The frame is stepped before each check, so at least one frame runs even if the condition
        // already holds.
        return WaitUntil([&] {
            Step();
            return done();
        });
    }

    // Constructed after the base fixture's constructor has run and destroyed before its
    // destructor, so the Java host is set over whatever activity the base constructor chose.
    ScopedJniHost jni;
};

TEST_F(GameFlowOverJni, TheAdsManagerStoresTheLimitsOfTheHostsConfiguration) {
    AddAdsManager();
    // The host's appConfig answers "30#60": the part before the # becomes the interstitial limit
    // and the part after it the reward limit, both stored as text.
    EXPECT_EQ(Preferences::GetString("Interstitialadslimit-game"), "30");
    EXPECT_EQ(Preferences::GetString("Rewardlimit-game"), "60");
    EXPECT_EQ(jni.Journal(), "appConfig");
}

TEST_F(GameFlowOverJni, AWatchedRewardAdGrantsTheTool) {
    // Without a scripted reply the host answers a post with a 404, so this has to come before the
    // watch button is pressed.
    jni.host->Call(
        "reply", {std::string("adstatus"), std::string(R"({"response":{"showads":1,"msg":""}})")});
    AddPlayScreen();
    AddAdsManager();
    // Starting from 0 makes the awaited 1 mean exactly one granted bomb.
    Preferences::SetInt("useBomb", 0);
    Watch(GamePropBomb);

    ASSERT_TRUE(StepWhileWaiting([] { return Preferences::GetInt("useBomb") == 1; }));
    // Exact equality needs the clock to read the same here as when the ad's time was stored.
    EXPECT_EQ(Preferences::GetString("Rewardads-show-0"),
              std::to_string(Platform::Clock::UnixMillis()));
    // The tool can be granted before the host's thread has written its last line, so wait for that
    // line before comparing the whole journal.
    EXPECT_TRUE(jni.JournalHas("callback returned"));
    EXPECT_EQ(jni.Journal(),
              "appConfig\n"
              "marsHttpPost adstatus {adsIndex=csj, adstype=1, apptoken=token-1, "
              "openid=openid-1}\n"
              "showRewardAds GameExchange GamePropBomb\n"
              "callback returned");
}

TEST_F(GameFlowOverJni, AServersRefusalArrivesOnAHostThreadAndIsShownOnTheFrameLoop) {
    jni.host->Call("reply",
                   {std::string("adstatus"),
                    std::string(R"({"response":{"showads":0,"msg":"今日广告次数已用完"}})")});
    AddAdsManager();
    Watch(GamePropRefreshMap);

    ASSERT_TRUE(StepWhileWaiting([] { return !ToastTexts().empty(); }));
    EXPECT_EQ(ToastTexts(), std::vector<std::string>{"今日广告次数已用完"});
    // A refusal must leave no trace of a watched ad: no tool, no stored time, and no request to
    // the host to show one.
    EXPECT_EQ(Preferences::GetInt("refreshMap"), 0);
    EXPECT_FALSE(Preferences::HasKey("Rewardads-show-0"));
    EXPECT_EQ(jni.Journal().find("showRewardAds"), std::string::npos);
}

TEST_F(GameFlowOverJni, TheInterstitialAfterAWonLevelIsRecordedWithTheServer) {
    jni.host->Call("reply",
                   {std::string("userbehavior"), std::string(R"({"response":{"msg":"小明"}})")});
    Platform::LogCapture log(Platform::LogLevel::Info);
    Start(SinglePair);
    Join(0, 0, 1, 0);
    StepSeconds(1.1);

    ASSERT_TRUE(StepWhileWaiting([this] { return jni.Noted("callback returned"); }));
    EXPECT_FALSE(game().reward.marked());
    EXPECT_EQ(Preferences::GetString("Interstitialads-show"),
              std::to_string(Platform::Clock::UnixMillis()));
    EXPECT_TRUE(log.Contains("Request nickName from server:小明"));
    EXPECT_EQ(jni.Journal(),
              "appConfig\n"
              "showInterstitialAds GameDataObject \n"
              "marsHttpPost userbehavior {adstype=2, apptoken=token-1, endshow=1, "
              "openid=openid-1}\n"
              "callback returned");
}

TEST_F(GameFlowOverJni, ALongPressCopiesThePlayersIdThroughTheActivitysClipboard) {
    Preferences::SetString("nickname", "玩家🐼");
    auto* copy = GameObject::Create("UserIdLabel")->AddComponent<LongPressCopy>();
    Platform::PointerEventData press{};
    Step();

    copy->OnPointerDown(press);
    StepSeconds(0.9);
    copy->OnPointerUp(press);
    // 0.9 s held plus 0.5 s released is 1.4 s, past the one-second mark, so a timer that the
    // release failed to stop would have copied by now.
    StepSeconds(0.5);
    EXPECT_EQ(jni.host->Call<std::string>("clipboardText", {}), "") << "released too soon";

    Platform::LogCapture log(Platform::LogLevel::Info);
    copy->OnPointerDown(press);
    StepSeconds(1.05);
    EXPECT_EQ(jni.host->Call<std::string>("clipboardText", {}), "用户id:玩家🐼");
    EXPECT_TRUE(log.Contains("用户id:玩家🐼"));
}

}  // namespace
}  // namespace TesselGame::Testing
