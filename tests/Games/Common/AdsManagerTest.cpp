/*
 * Drives the ad component against a scripted host that records the calls it gets and gives back
 * prepared answers, so no device or server takes part. A test prepares the host's answers, adds
 * the component, makes a request and, where a post went out, answers it through the callback
 * recorded with that post. The ad limits and the time of the last reward ad live in the stored
 * preferences, which tests both preset and read back. Adding the component also steps a frame, so
 * whatever its start reads has to be in place before.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Games/Common/AdsManager.h"
#include "Games/Tessel/Scripts/Popup/GameScreenFixture.h"
#include "Platform/Base/Clock.h"
#include "Platform/Core/SceneManager.h"
#include "Platform/Store/Preferences.h"
#include "SSTools/ToastProbe.h"

namespace TesselGame::Testing {
namespace {

using Platform::GameObject;
using Platform::Preferences;

// In milliseconds; the pacing test subtracts from it to put an earlier ad at an exact distance.
constexpr std::int64_t Now = 1'767'000'000'000;

// The clock is shared by the whole process, so the fixture fixes it for one test and the
// destructor resets it for the next.
class AdsManagerTest : public GameScreenTest {
protected:
    AdsManagerTest() {
        Platform::Clock::Set(std::make_shared<Platform::ManualClock>(Now));
        // A scene without objects: whatever is still found after loading it was carried over from
        // the scene before.
        layouts["Empty"] = R"({"objects": []})";
    }
    ~AdsManagerTest() override { Platform::Clock::Reset(); }

    // An "AdsManager" object as a screen's layout holds one, past its start.
    AdsManager& Add() {
        // The step runs the component's start, which reads the host's configuration. While one
        // component is alive a further one destroys itself, so the loops below destroy theirs
        // before they call this again.
        auto* ads = GameObject::Create(AdsManager::ObjectName)->AddComponent<AdsManager>();
        Step();
        return *ads;
    }

    // The one "adstatus" post so far, answered as the host's thread would answer it.
    std::shared_ptr<HttpCallBackInterface> OnlyPost() {
        // EXPECT and not ASSERT, since a fatal assertion returns no value and cannot stand in a
        // function that has one to give. The host's record grows until it is cleared.
        const std::vector<HostArguments> posts = host.host->CallsOf("marsHttpPost");
        EXPECT_EQ(posts.size(), 1u);
        return posts.empty() ? nullptr : ScriptedHost::Callback(posts.front());
    }
};

TEST_F(AdsManagerTest, TheFirstOneSurvivesSceneChangesAndEveryCopyRefreshesTheLimits) {
    host.host->answers["appConfig"] = "30#60";
    AdsManager& first = Add();
    EXPECT_EQ(AdsManager::Instance, &first);
    Preferences::SetString("Rewardlimit-game", "1");
    Platform::SceneManager::LoadScene("Empty");
    Step();
    ASSERT_EQ(GameObject::Find(AdsManager::ObjectName), &first.gameObject());

    host.host->answers["appConfig"] = "45#90";
    auto* copy = GameObject::Create(AdsManager::ObjectName)->AddComponent<AdsManager>();
    // The copy is gone after the steps, and a plain pointer to it would dangle; the ObjectRef
    // reads as null instead.
    Platform::ObjectRef<AdsManager> copyRef(copy);
    Step(2);
    EXPECT_EQ(copyRef.get(), nullptr) << "the later copy did not destroy itself";
    EXPECT_EQ(AdsManager::Instance, &first);
    EXPECT_EQ(Preferences::GetString("Interstitialadslimit-game"), "45");
    // The first component stored 60 and the test overwrote it with 1, so 90 can only come from the
    // copy, which applies 45#90 before it goes.
    EXPECT_EQ(Preferences::GetString("Rewardlimit-game"), "90");
}

TEST_F(AdsManagerTest, TheHostsConfigurationGivesTheInterstitialLimitFirst) {
    struct Case {
        const char* config;
        const char* interstitial;
        const char* reward;
        std::vector<std::string> lines;
    };
    // The presets 20 and 10 show what a configuration leaves alone: "45" replaces just the
    // interstitial limit, a third field is ignored, and an empty text changes neither limit and
    // logs nothing.
    for (const Case& c :
         {Case{"30#60", "30", "60", {"AppConifg:30#60"}}, Case{"45", "45", "10", {"AppConifg:45"}},
          Case{"30#60#90", "30", "60", {"AppConifg:30#60#90"}}, Case{"", "20", "10", {}}}) {
        Preferences::SetString("Interstitialadslimit-game", "20");
        Preferences::SetString("Rewardlimit-game", "10");
        host.host->answers["appConfig"] = c.config;
        // Opened before the component is added, because the line is logged during its start. The
        // whole list is compared, so an extra line fails as well.
        Platform::LogCapture log(Platform::LogLevel::Info);
        Platform::GameObject* object = &Add().gameObject();
        EXPECT_EQ(Preferences::GetString("Interstitialadslimit-game"), c.interstitial) << c.config;
        EXPECT_EQ(Preferences::GetString("Rewardlimit-game"), c.reward) << c.config;
        EXPECT_EQ(log.Lines(), c.lines) << c.config;
        GameObject::Destroy(object);
        Step();
    }
}

TEST_F(AdsManagerTest, ARewardRequestIsClearedWithTheServerBeforeTheAdPlays) {
    AdsManager& ads = Add();
    Platform::LogCapture log(Platform::LogLevel::Info);
    ads.ShowRewardAds("GameExchange", "GamePropBomb");
    EXPECT_TRUE(log.Contains("Ads.........Show Reward Ads2"));
    const std::vector<HostArguments> posts = host.host->CallsOf("marsHttpPost");
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(ScriptedHost::Text(posts[0], 0), "adstatus");
    EXPECT_EQ(
        ScriptedHost::Fields(posts[0]),
        (HostFields{
            {"apptoken", "token"}, {"openid", "openid"}, {"adstype", "1"}, {"adsIndex", "csj"}}));
    EXPECT_TRUE(host.host->CallsOf("showRewardAds").empty()) << "played before the server spoke";

    // No step follows the reply: on approval the host's ad call is made inside the callback, with
    // both strings of the request passed on unchanged. A refusal waits for the frame loop instead.
    ScriptedHost::Callback(posts[0])->onSuccess(R"({"response": {"showads": 1, "msg": ""}})");
    const std::vector<HostArguments> shown = host.host->CallsOf("showRewardAds");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], (HostArguments{std::string("GameExchange"), std::string("GamePropBomb")}));
    EXPECT_TRUE(log.Contains(R"(request success:{"response": {"showads": 1, "msg": ""}})"));
}

TEST_F(AdsManagerTest, AServersRefusalIsShownAsAToastOnTheFrameLoopAFrameLater) {
    Add().ShowRewardAds("GameExchange", "GamePropBomb");
    OnlyPost()->onSuccess(R"({"response": {"showads": 0, "msg": "今日广告次数已用完"}})");
    EXPECT_TRUE(ToastTexts().empty()) << "shown off the frame loop";
    // The first step only takes the message in; the second shows it.
    Step();
    EXPECT_TRUE(ToastTexts().empty()) << "shown in the frame that received it";
    Step();
    EXPECT_EQ(ToastTexts(), std::vector<std::string>{"今日广告次数已用完"});
    EXPECT_TRUE(host.host->CallsOf("showRewardAds").empty());
    StepSeconds(1.1);
    EXPECT_TRUE(ToastTexts().empty()) << "a refusal's toast stays a second";
}

TEST_F(AdsManagerTest, ABadReplyOrAFailedPostIsLoggedAndShowsNothing) {
    struct Case {
        const char* reply;  // null: the post fails
        const char* error;
    };
    // The replies fail at successive depths: no JSON, no object, no showads, a showads of the
    // wrong type, no msg. 1.0 is refused although its value is whole, because JSON parses it as a
    // floating-point number.
    for (const Case& c :
         {Case{"<html>502</html>", "the reward ad is not shown: the reply is no JSON"},
          Case{R"([{"response": {"showads": 1}}])",
               "the reward ad is not shown: the reply is no JSON object"},
          Case{R"({"response": {"msg": "x"}})",
               "the reward ad is not shown: the reply has no response.showads"},
          Case{R"({"response": {"showads": "yes", "msg": "x"}})",
               "the reward ad is not shown: response.showads is no whole number: yes"},
          Case{R"({"response": {"showads": 1.0, "msg": "x"}})",
               "the reward ad is not shown: response.showads is no whole number: 1.0"},
          Case{R"({"response": {"showads": 0}})",
               "the reward ad is not shown: the reply has no response.msg"},
          Case{nullptr, "request fail:Internal Server Error 500"}}) {
        // OnlyPost expects a single post in the record, so those of earlier cases have to go.
        host.host->calls.clear();
        host.host->arguments.clear();
        AdsManager& ads = Add();
        ads.ShowRewardAds("GameExchange", "GamePropBomb");
        Platform::LogCapture log(Platform::LogLevel::Info);
        if (c.reply != nullptr) {
            OnlyPost()->onSuccess(c.reply);
        } else {
            OnlyPost()->onFailure(500, "Internal Server Error");
        }
        // A refusal's toast takes two steps to appear, so three would bring out one shown by
        // mistake.
        Step(3);
        bool found = false;
        for (const std::string& line : log.Lines()) {
            // Compared as a prefix, so a logged line may carry further detail after the expected
            // text.
            found = found || line.starts_with(c.error);
        }
        EXPECT_TRUE(found) << c.error;
        EXPECT_TRUE(ToastTexts().empty()) << c.error;
        EXPECT_TRUE(host.host->CallsOf("showRewardAds").empty()) << c.error;
        // Pacing measures from the time under this key. Were it written for a failed request, the
        // player would wait because of an ad that never played.
        EXPECT_FALSE(Preferences::HasKey("Rewardads-show-0")) << c.error;
        GameObject::Destroy(&ads.gameObject());
        Step();
    }
}

TEST_F(AdsManagerTest, PacingRefusesWithAToastAndPostsNothing) {
    Preferences::SetString("Rewardlimit-game", "30");
    // With a limit of 30, an ad 29'500 ms ago is still too recent.
    Preferences::SetString("Rewardads-show-0", std::to_string(Now - 29'500));
    Platform::LogCapture log(Platform::LogLevel::Info);
    Add().ShowRewardAds("GameExchange", "GamePropRefreshMap");
    EXPECT_TRUE(host.host->CallsOf("marsHttpPost").empty());
    // Pacing refuses within the call itself, so the toast is up without a step, unlike one that
    // answers a server reply.
    EXPECT_EQ(ToastTexts(), std::vector<std::string>{"0x9暂无激励广告，休息一下吧！"});
    EXPECT_TRUE(log.Contains("Ads.........Show Reward Ads2"));
    EXPECT_EQ(Preferences::GetString("Rewardads-show-0"), std::to_string(Now - 29'500));
}

TEST_F(AdsManagerTest, TheSmallHostCallsAndTheirLogLines) {
    AdsManager& ads = Add();
    // Adding the component has already made host calls; clearing them lets the lists below be
    // compared whole and by index.
    host.host->calls.clear();
    host.host->arguments.clear();
    Platform::LogCapture log(Platform::LogLevel::Info);
    ads.ShowInterstitialAds("GameDataObject", "");
    ads.ShowBannerAds();
    ads.RemoveBannerAds();
    ads.Vibrate();
    // The second Vibrate still logs its line but no longer reaches the host: two log lines, one
    // "vibrate" call.
    Preferences::SetInt("shake_on", 0);
    ads.Vibrate();
    ads.OpenUrl("https://example.com/mobiles.40,用户协议");
    EXPECT_EQ(ads.deviceid(), "device");
    EXPECT_EQ(host.host->calls,
              (std::vector<std::string>{"showInterstitialAds", "showBannerAds", "removeBannerAds",
                                        "vibrate", "loadWebview", "getUniqueId"}));
    EXPECT_EQ(host.host->arguments[0],
              (HostArguments{std::string("GameDataObject"), std::string("")}));
    EXPECT_EQ(host.host->arguments[1], HostArguments{1});
    // Arguments are recorded in step with the calls, so index 4 belongs to "loadWebview". The text
    // after the comma stays part of the address.
    EXPECT_EQ(host.host->arguments[4],
              HostArguments{std::string("https://example.com/mobiles.40,用户协议")});
    EXPECT_EQ(log.Lines(),
              (std::vector<std::string>{
                  "Ads.........Show Interstitial Ads", "Ads.........Show Banner Ads",
                  "Ads.........Remove Banner Ads", "Vibrate.........Devices",
                  "Vibrate.........Devices", "OpenUrl https://example.com/mobiles.40,用户协议"}));
}

}  // namespace
}  // namespace TesselGame::Testing
