/*
 * Wins a one-pair level and checks when the scene asks the host for an interstitial ad and what it
 * does when the ad closes. The scripted host answers a request with messages to the object named
 * in it, first that the ad was shown and then that it was closed. The closing message writes the
 * time and posts to the server only if the ad was shown before. That stored time in turn holds
 * back the next request.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Games/Tessel/Scripts/Play/PlaySceneFixture.h"
#include "Platform/Base/Clock.h"
#include "Platform/Core/HostMessages.h"
#include "Platform/Core/SceneManager.h"

namespace TesselGame::Testing {
namespace {

class InterstitialAfterLevel : public PlaySceneTest {
protected:
    InterstitialAfterLevel() {
        // Shown and closed as soon as it is asked for.
        host.host->onCall = [this](const std::string& method, const HostArguments& args) {
            // showAds is read when the request arrives, so a test can switch the answers off after
            // the fixture is built and send its own messages.
            if (method == "showInterstitialAds" && showAds) {
                Platform::HostMessages::Post(ScriptedHost::Text(args, 0), "interstitialAdShow", "");
                Platform::HostMessages::Post(ScriptedHost::Text(args, 0), "adsClose", "");
            }
        };
    }

    // A failed ASSERT leaves only this helper, so the calling test would go on. The extra frame
    // after the join lets the win popup appear.
    void Win() {
        Start(SinglePair);
        Join(0, 0, 1, 0);
        Step();
        ASSERT_NE(Platform::GameObject::Find("WinPopup"), nullptr);
    }
    std::size_t Asked() const { return host.host->CallsOf("showInterstitialAds").size(); }

    bool showAds = true;
};

TEST_F(InterstitialAfterLevel, FollowsTheLevelASecondLaterAndIsRecordedWhenClosed) {
    Win();
    StepSeconds(0.9);
    EXPECT_EQ(Asked(), 0u);
    StepSeconds(0.2);
    ASSERT_EQ(Asked(), 1u);
    EXPECT_EQ(host.host->CallsOf("showInterstitialAds")[0],
              (HostArguments{std::string("GameDataObject"), std::string("")}));
    EXPECT_EQ(Platform::Preferences::GetString("Interstitialads-show"),
              std::to_string(Platform::Clock::UnixMillis()));
    EXPECT_FALSE(game().reward.marked());
    EXPECT_FALSE(game().interstitialPending);

    const std::vector<HostArguments> posts = host.host->CallsOf("marsHttpPost");
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(ScriptedHost::Text(posts[0], 0), "userbehavior");
    EXPECT_EQ(
        ScriptedHost::Fields(posts[0]),
        (HostFields{
            {"apptoken", "token"}, {"openid", "openid"}, {"adstype", "2"}, {"endshow", "1"}}));
    Platform::LogCapture log(Platform::LogLevel::Info);
    // The server's answer is played by hand through the callback kept with the request, first as a
    // success and then as a failure, to see both logged.
    ScriptedHost::Callback(posts[0])->onSuccess(R"({"response": {"msg": "小明"}})");
    EXPECT_TRUE(log.Contains(R"(request success:{"response": {"msg": "小明"}})"));
    EXPECT_TRUE(log.Contains("Request nickName from server:小明"));
    ScriptedHost::Callback(posts[0])->onFailure(404, "Not Found");
    EXPECT_TRUE(log.Contains("Received resul from Android err: Not Found"));
}

TEST_F(InterstitialAfterLevel, KeepsItsLeastIntervalFromTheLastOne) {
    Platform::Preferences::SetString("Interstitialadslimit-game", "60");
    // The last ad is set 10,000 milliseconds back, which is 10 seconds against a limit of 60, so
    // the request is held back and the stored time stays as it was.
    const std::string last = std::to_string(Platform::Clock::UnixMillis() - 10'000);
    Platform::Preferences::SetString("Interstitialads-show", last);
    Platform::LogCapture log(Platform::LogLevel::Info);
    Win();
    StepSeconds(1.5);
    EXPECT_EQ(Asked(), 0u);
    EXPECT_TRUE(log.Contains("插屏广告时间间隔太短:10 最小间隔:60秒"));
    EXPECT_FALSE(game().interstitialPending);
    EXPECT_EQ(Platform::Preferences::GetString("Interstitialads-show"), last);
}

TEST_F(InterstitialAfterLevel, AnAdThatWasNotShownRecordsAndPostsNothing) {
    showAds = false;
    Win();
    StepSeconds(1.2);
    ASSERT_EQ(Asked(), 1u);
    // A close without a show before it ends the wait, so interstitialPending is cleared, but it
    // must not count as an ad seen.
    Platform::HostMessages::Post("GameDataObject", "adsClose", "");
    Step();
    EXPECT_FALSE(Platform::Preferences::HasKey("Interstitialads-show"));
    EXPECT_TRUE(host.host->CallsOf("marsHttpPost").empty());
    EXPECT_FALSE(game().interstitialPending);
}

TEST_F(InterstitialAfterLevel, APlayScreenLeftWithinTheSecondAsksForNone) {
    layouts["Empty"] = R"({"objects": []})";
    Win();
    StepSeconds(0.5);
    Platform::SceneManager::LoadScene("Empty");
    // This brings the time since the win to about 1.5 seconds, well past the moment of the
    // request, so leaving the scene must have called it off.
    StepSeconds(1.0);
    EXPECT_EQ(Asked(), 0u);
}

}  // namespace
}  // namespace TesselGame::Testing
