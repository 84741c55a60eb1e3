/*
 * Drives the desktop host's own screen, frame by frame, through the calls the game makes. Install
 * puts one DesktopHost in place as the current activity and gives it to DesktopHostScreen; a call
 * on it then shows an ad, the banner, the player's panel or a web page. AdReceiver objects, named
 * like the game objects the ads report to, record the messages that come back. The tests compare
 * the order of those messages with what is on screen, and the last one fetches the permission for
 * an ad from a LoopbackServer.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Games/Common/AdsManager.h"
#include "Games/Tessel/DesktopHost/DesktopHost.h"
#include "Games/Tessel/DesktopHost/DesktopHostScreen.h"
#include "Games/Tessel/Scripts/Host/BridgeObjc.h"
#include "Games/Tessel/Scripts/Host/LoopbackServer.h"
#include "Games/Tessel/Scripts/Popup/GameScreenFixture.h"
#include "Platform/Assets/TemporaryFolder.h"
#include "Platform/Base/Log.h"
#include "Platform/Core/HostMessages.h"
#include "Platform/Core/Input.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/FocusGroup.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "SSTools/ToastProbe.h"

namespace TesselGame::Testing {
namespace {

using Platform::GameObject;

// Notes the host messages it gets.
class AdReceiver : public Platform::Behaviour {
public:
    std::vector<std::string> heard;
    AdReceiver() {
        for (const char* message : {"onReward", "interstitialAdShow", "adsClose"}) {
            // The captured pointer is to a string literal, so it stays valid for as long as the
            // handler does. All three messages go to one list, which keeps their order.
            RegisterMessage(message,
                            [this, message](const std::string&) { heard.push_back(message); });
        }
    }
};

class DesktopHostScreenTest : public GameScreenTest {
protected:
    // The desktop host as the app installs it, with its screen.
    std::shared_ptr<DesktopHost> Install(DesktopHostSettings settings) {
        // The activity and the screen share this one host, and the test calls it directly.
        auto desktop = std::make_shared<DesktopHost>(std::move(settings));
        HostActivity::SetCurrentActivity(desktop);
        BridgeObjc::Reset();
        DesktopHostScreen::Create(desktop);
        return desktop;
    }

    // The name is the address: an ad call gives the name of the object to report to as its first
    // argument.
    AdReceiver& Receiver(const char* name) {
        return *GameObject::Create(name)->AddComponent<AdReceiver>();
    }
    // Down and up are fed before a single step, so a press is complete within one frame.
    void Key(const char* name) {
        Platform::Input::FeedKeyDown(name);
        Platform::Input::FeedKeyUp(name);
        Step();
    }
    // Looked up anew each time, because the object goes when the ad closes and a kept pointer
    // would dangle.
    static GameObject* Ad() { return GameObject::Find("TestAd"); }
    // Follows the path without null checks, so an ad with that label must be up; the tests assert
    // Ad() first where that is in doubt.
    static std::string AdText(const char* path) {
        return Ad()->transform().Find(path)->gameObject().GetComponent<Platform::Text>()->text;
    }
    // Null while the button is hidden as well as when it does not exist, so a test can ask whether
    // the player could close the ad now. The ad itself must be up.
    static GameObject* AdClose() {
        Platform::Transform* close = Ad()->transform().Find("Close");
        return close != nullptr && close->gameObject().activeSelf() ? &close->gameObject()
                                                                    : nullptr;
    }
};

TEST_F(DesktopHostScreenTest, ARewardAdCountsDownRewardsAndClosesByItselfInAutoMode) {
    // With two seconds the label goes from 2 to 1 after the first second. The second wait is 1.1
    // s, 2.1 in all, so the countdown is surely over despite the length of a frame.
    auto desktop = Install({.language = "zh_cn", .ads = DesktopAds::Auto, .adSeconds = 2.0f});
    AdReceiver& exchange = Receiver("GameExchange");
    desktop->Call("showRewardAds", {std::string("GameExchange"), std::string("GamePropBomb")});
    Step(2);
    ASSERT_NE(Ad(), nullptr);
    EXPECT_TRUE(DesktopHostScreen::Showing());
    EXPECT_EQ(AdText("Card/Kind"), "激励视频 · 看完可得奖励");
    EXPECT_EQ(AdText("Card/Countdown/Number"), "2");
    StepSeconds(1.0);
    EXPECT_EQ(AdText("Card/Countdown/Number"), "1");
    EXPECT_TRUE(exchange.heard.empty()) << "rewarded before the countdown ended";
    StepSeconds(1.1);
    // The reward must come before the close, since the game hands out a reward when the ad closes.
    // In Auto mode both follow from the countdown, with no press.
    EXPECT_EQ(exchange.heard, (std::vector<std::string>{"onReward", "adsClose"}));
    EXPECT_EQ(Ad(), nullptr);
    EXPECT_FALSE(DesktopHostScreen::Showing());
}

TEST_F(DesktopHostScreenTest, AnInterstitialWaitsForItsCloseButtonAndTheNextAdFollows) {
    auto desktop = Install({.language = "zh_cn", .ads = DesktopAds::Play, .adSeconds = 1.0f});
    AdReceiver& game = Receiver("GameDataObject");
    AdReceiver& exchange = Receiver("GameExchange");
    desktop->Call("showInterstitialAds", {std::string("GameDataObject"), std::string("")});
    // Asked for while the first ad is pending, so it has to queue and not replace or cover it.
    desktop->Call("showRewardAds", {std::string("GameExchange"), std::string("GamePropBomb")});
    Step(2);
    EXPECT_EQ(AdText("Card/Kind"), "插屏广告");
    // An interstitial reports as soon as it shows; a reward ad reports only when its countdown has
    // ended.
    EXPECT_EQ(game.heard, std::vector<std::string>{"interstitialAdShow"});
    EXPECT_EQ(AdClose(), nullptr) << "closable before the countdown ended";
    StepSeconds(1.1);
    ASSERT_NE(AdClose(), nullptr);
    // Long enough for the second ad's countdown of one second to end had it been started, so the
    // empty list below shows that it is still waiting.
    StepSeconds(3.0);
    EXPECT_EQ(game.heard, std::vector<std::string>{"interstitialAdShow"}) << "closed by itself";
    EXPECT_TRUE(exchange.heard.empty()) << "two ads at once";

    AdClose()->GetComponent<Platform::Button>()->onClick.Invoke();
    // Leaves frames for the closed ad to go and the next one to be built.
    Step(3);
    EXPECT_EQ(game.heard, (std::vector<std::string>{"interstitialAdShow", "adsClose"}));
    ASSERT_NE(Ad(), nullptr) << "the reward ad did not follow";
    EXPECT_EQ(AdText("Card/Kind"), "激励视频 · 看完可得奖励");
    StepSeconds(1.1);
    // The countdown is over and the reward given, but in Play mode the close waits for the player.
    EXPECT_EQ(exchange.heard, std::vector<std::string>{"onReward"});
    AdClose()->GetComponent<Platform::Button>()->onClick.Invoke();
    Step(2);
    EXPECT_EQ(exchange.heard, (std::vector<std::string>{"onReward", "adsClose"}));
}

TEST_F(DesktopHostScreenTest, TheBannerAndThePlayersPanelComeAndGo) {
    auto desktop = Install({.userOpenid = "openid-42"});
    desktop->Call("showBannerAds", {1});
    // Asking twice must still leave a single banner, as the one removal below has to clear the
    // screen.
    desktop->Call("showBannerAds", {1});
    desktop->Call("showUserInfo", {});
    Step(2);
    EXPECT_NE(GameObject::Find("TestBanner"), nullptr);
    GameObject* panel = GameObject::Find("HostUserInfo");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->transform().Find("Card/Id")->gameObject().GetComponent<Platform::Text>()->text,
              "id: openid-42");
    panel->transform()
        .Find("Close")
        ->gameObject()
        .GetComponent<Platform::Button>()
        ->onClick.Invoke();
    desktop->Call("removeBannerAds", {});
    Step(2);
    EXPECT_EQ(GameObject::Find("HostUserInfo"), nullptr);
    EXPECT_EQ(GameObject::Find("TestBanner"), nullptr);
}

// A player without a mouse: each key that closes, pressed once before the close button shows and
// once after.
TEST_F(DesktopHostScreenTest, TheKeysCloseAnAdOnceItsCloseButtonShowsAndThePanelAtOnce) {
    auto desktop = Install({.ads = DesktopAds::Play, .adSeconds = 1.0f});
    AdReceiver& game = Receiver("GameDataObject");
    for (const char* key : {"Escape", "Return", "Space"}) {
        // The receiver lives through all three rounds, so what the last key caused has to be
        // cleared.
        game.heard.clear();
        desktop->Call("showInterstitialAds", {std::string("GameDataObject"), std::string("")});
        Step(2);
        // Pressed while the countdown runs: the key must be ignored, not remembered for when the
        // button shows.
        Key(key);
        ASSERT_NE(Ad(), nullptr) << key << " closed the ad before its close button showed";
        StepSeconds(1.1);
        ASSERT_NE(AdClose(), nullptr);
        Key(key);
        // Key has already run one frame; one more lets the closed ad disappear.
        Step();
        EXPECT_EQ(game.heard, (std::vector<std::string>{"interstitialAdShow", "adsClose"})) << key;
        EXPECT_EQ(Ad(), nullptr) << key;
    }
    desktop->Call("showUserInfo", {});
    Step(2);
    ASSERT_NE(GameObject::Find("HostUserInfo"), nullptr);
    // The panel has no countdown, so the first press closes it.
    Key("Escape");
    Step();
    EXPECT_EQ(GameObject::Find("HostUserInfo"), nullptr) << "Escape left the player's panel open";
}

// The banner lies over the bottom of the screen and has nothing to press: the keys still reach
// the controls under it.
TEST_F(DesktopHostScreenTest, TheKeysStillReachAControlUnderTheBanner) {
    auto desktop = Install({});
    GameObject* screen = GameObject::Create("Screen", &popupCanvas->transform());
    Platform::RectTransform& whole = Platform::RectTransform::Of(*screen);
    // Anchors from corner to corner with no extra size make the rectangle fill its parent.
    whole.anchorMin = {0.0f, 0.0f};
    whole.anchorMax = {1.0f, 1.0f};
    whole.sizeDelta = {0.0f, 0.0f};
    screen->AddComponent<Platform::FocusGroup>();
    GameObject* tool = GameObject::Create("Tool", &screen->transform());
    Platform::RectTransform& rect = Platform::RectTransform::Of(*tool);
    // Anchored to the middle of the bottom edge and raised by 60, so the button lies where the
    // banner covers it.
    rect.anchorMin = rect.anchorMax = {0.5f, 0.0f};
    rect.SetAnchoredPosition({0.0f, 60.0f});
    tool->AddComponent<Platform::Image>();
    int pressed = 0;
    tool->AddComponent<Platform::Button>()->onClick.AddListener([&pressed] { ++pressed; });
    desktop->Call("showBannerAds", {1});
    Step(2);
    ASSERT_NE(GameObject::Find("TestBanner"), nullptr);
    Key("Return");  // the first key shows the focus
    Key("Return");
    // One press out of two keys: the first Return only brought up the focus, and the second
    // reached the button through the banner.
    EXPECT_EQ(pressed, 1);
}

// An opener that finds no browser talks a lot and fails: its words go to the log only, and the
// player is told in a toast. One that opens the page says nothing.
TEST_F(DesktopHostScreenTest, APageTheDesktopCannotOpenIsToldInAToastAndItsWordsGoToTheLog) {
    Platform::Testing::TemporaryFolder folder;
    // Stands in for the opener: it prints 17 numbered lines with the address it was given, then
    // fails with exit status 3.
    const std::string noBrowser =
        folder.Write("no-browser",
                     "#!/bin/sh\nfor i in 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17; do\n"
                     "  echo \"no method available for opening '$1' ($i)\"\ndone\nexit 3\n");
    // The script is written as an ordinary file and cannot be started until its owner may execute
    // it.
    std::filesystem::permissions(noBrowser, std::filesystem::perms::owner_exec,
                                 std::filesystem::perm_options::add);
    const struct {
        std::string browser;
        // The second case runs the system's "true" command, which succeeds and prints nothing, so
        // neither a toast nor a log line may appear.
        std::vector<std::string> toasts;
    } cases[] = {{noBrowser, {"The page cannot be opened: no web browser was found"}},
                 {"true", {}}};
    for (const auto& c : cases) {
        auto desktop = Install({.language = "en", .browser = c.browser});
        Platform::LogCapture log;
        Platform::LogCapture warnings(Platform::LogLevel::Warning);
        // The argument is an address and a title with a comma between them; only the address may
        // reach the opener, as the expected line shows.
        desktop->Call("loadWebview", {std::string("https://maker.test/mobiles.40,用户协议")});
        // The last of the 17 lines; finding it in the log shows that the output was read to its
        // end.
        const std::string saidLast =
            "no-browser: no method available for opening "
            "'https://maker.test/mobiles.40' (17)";
        // The opener is a process of its own and takes real time, so frames alternate with short
        // sleeps until a toast or the last line appears. With "true" neither comes, and all 2000
        // frames go by, which gives a wrong toast time to show up.
        for (int frame = 0; frame < 2000 && ToastTexts().empty() && !log.Contains(saidLast);
             ++frame) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        Step(5);
        EXPECT_EQ(ToastTexts(), c.toasts) << c.browser;
        EXPECT_EQ(log.Contains(saidLast), !c.toasts.empty()) << c.browser;
        // The message is built only when the check fails, so front() is not called on an empty
        // list.
        EXPECT_TRUE(warnings.Lines().empty()) << warnings.Lines().front();
        // Both cases run in one test, so the toasts and the host's screen must go before the next
        // Install, or the second case would count the first one's toast.
        for (GameObject* toast : Toasts()) {
            GameObject::Destroy(toast);
        }
        GameObject::Destroy(GameObject::Find(DesktopHostScreen::ObjectName));
        Step();
    }
}

// What the host shows is written in the player's language, as a phone's ads and panels are.
struct HostTexts {
    // Also used as the name of the test case, where GoogleTest allows only letters, digits and
    // underscores.
    const char* language;
    const char* title;
    const char* reward;
    const char* interstitial;
    const char* playerPanel;
};

// The fixture already derives from GoogleTest's Test, so it adds only the parameter interface;
// TestWithParam would bring in a second Test base.
class DesktopHostScreenLanguage : public DesktopHostScreenTest,
                                  public ::testing::WithParamInterface<HostTexts> {
protected:
    // Does for any named object what AdText does for the ad; the object and the path must exist.
    static std::string LabelOf(const char* object, const char* path) {
        return GameObject::Find(object)
            ->transform()
            .Find(path)
            ->gameObject()
            .GetComponent<Platform::Text>()
            ->text;
    }
};

TEST_P(DesktopHostScreenLanguage, AdsAndPanelsSpeakThePlayersLanguage) {
    const HostTexts& texts = GetParam();
    // Auto mode closes the reward ad after its second, so the interstitial follows without a press
    // and one test sees both.
    auto desktop =
        Install({.language = texts.language, .ads = DesktopAds::Auto, .adSeconds = 1.0f});
    desktop->Call("showRewardAds", {std::string("GameExchange"), std::string("GamePropBomb")});
    desktop->Call("showInterstitialAds", {std::string("GameDataObject"), std::string("")});
    desktop->Call("showBannerAds", {1});
    desktop->Call("showUserInfo", {});
    Step(2);
    ASSERT_NE(Ad(), nullptr);
    EXPECT_EQ(AdText("Card/Ribbon/Title"), texts.title);
    EXPECT_EQ(AdText("Card/Kind"), texts.reward);
    // Only required to be there, as are the banner's words below, so their wording can change
    // without touching this test.
    EXPECT_NE(AdText("Card/Notice"), "");
    EXPECT_EQ(LabelOf("HostUserInfo", "Card/Ribbon/Title"), texts.playerPanel);
    EXPECT_NE(LabelOf("TestBanner", "Strip/Label"), "");
    StepSeconds(1.1);
    ASSERT_NE(Ad(), nullptr) << "the interstitial did not follow";
    EXPECT_EQ(AdText("Card/Kind"), texts.interstitial);
}

INSTANTIATE_TEST_SUITE_P(Languages, DesktopHostScreenLanguage,
                         ::testing::Values(HostTexts{"en", "Test Ad",
                                                     "Reward video · watch to the end",
                                                     "Interstitial ad", "Player Info"},
                                           HostTexts{"zh_cn", "测试广告", "激励视频 · 看完可得奖励",
                                                     "插屏广告", "玩家信息"},
                                           HostTexts{"zh_hk", "測試廣告", "激勵影片 · 看完可得獎勵",
                                                     "插頁廣告", "玩家資訊"}),
                         [](const ::testing::TestParamInfo<HostTexts>& info) {
                             return std::string(info.param.language);
                         });

// The reward request end to end over a real post: the refusal's message comes back on the
// post's thread and is shown on the frame loop.
TEST_F(DesktopHostScreenTest, AServersRefusalOverTheNetworkBecomesAToast) {
    LoopbackServer server;
    // showads 0 is the refusal, and msg is the text the player must see unchanged.
    server.SetAnswer("/adstatus", {200, R"({"response": {"showads": 0, "msg": "明天再来"}})"});
    auto desktop = Install({.ads = DesktopAds::Auto, .server = server.Url()});
    auto* ads = GameObject::Create(AdsManager::ObjectName)->AddComponent<AdsManager>();
    Step();
    // Goes through AdsManager rather than straight to the host, because it is the manager that
    // asks the server before an ad is shown.
    ads->ShowRewardAds("GameExchange", "GamePropBomb");
    // Frames go on while the post is under way, as they do in the game.
    for (int frame = 0; frame < 2000 && desktop->Busy(); ++frame) {
        // Keeps the frame loop running while the post waits, for at most 2000 rounds.
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_FALSE(desktop->Busy());
    // The answer may arrive after the last step of the loop, so the frame loop gets two more
    // frames to turn it into a toast.
    Step(2);
    EXPECT_EQ(ToastTexts(), std::vector<std::string>{"明天再来"});
    EXPECT_FALSE(DesktopHostScreen::Showing());
}

}  // namespace
}  // namespace TesselGame::Testing
