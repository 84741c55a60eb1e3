/*
 * Runs the popup that offers a tool for watching an ad, with the test playing the host. The host's
 * messages are addressed to the object name "GameExchange": one of them announces the reward, and
 * "adsClose" then grants the tool, stores the time of the ad and closes the popup. The watch
 * button goes another way, through AdsManager, which asks over HTTP first and calls the host's ad
 * only if the reply allows it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "Games/Common/AdsManager.h"
#include "Games/Tessel/Scripts/Popup/GameExchange.h"
#include "Games/Tessel/Scripts/Popup/GameScreenFixture.h"
#include "Games/Tessel/Scripts/Popup/PopupObject.h"
#include "Games/Tessel/Scripts/Popup/PopupOpening.h"
#include "Platform/Base/Clock.h"
#include "Platform/Core/HostMessages.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Text.h"

namespace TesselGame::Testing {
namespace {

using Platform::GameObject;
using Platform::ObjectRef;

// Does not end in whole seconds, so a stored time rounded to seconds would not match.
constexpr std::int64_t Now = 1767000000123;

// Fixes the global clock for the stored ad time and gives it back afterwards.
class GameExchangeTest : public GameScreenTest {
protected:
    GameExchangeTest() { Platform::Clock::Set(std::make_shared<Platform::ManualClock>(Now)); }
    ~GameExchangeTest() override { Platform::Clock::Reset(); }

    // As the play screen shows it when a tool has run out.
    GameExchange* Show(GamePropStatus type) {
        GameObject* popup = Platform::Layout::Instantiate(GameExchange::TemplateName);
        auto* exchange = popup->GetComponent<GameExchange>();
        // Set before the popup is put on the canvas, so its first frame already has the right
        // text.
        exchange->updateContentTextLabel(type);
        PopupOpening::Show(*popup, popupCanvas);
        // In this first frame the popup takes the name that Host posts to.
        Step();
        return exchange;
    }

    // Runs a frame after posting, so a test can check the outcome as soon as this returns.
    void Host(const char* method) {
        Platform::HostMessages::Post("GameExchange", method, "");
        Step();
    }

    static int Bombs() { return Platform::Preferences::GetInt("useBomb"); }
};

TEST_F(GameExchangeTest, NamesTheToolOnOffer) {
    GameExchange* exchange = Show(GamePropBomb);
    EXPECT_EQ(exchange->noticeLabel->text, "<#a82ba4><b>观看广告<b></color>兑换一次道具炸弹消除!");
    exchange->updateContentTextLabel(GamePropAutoConnect);
    EXPECT_EQ(exchange->noticeLabel->text, "<#a82ba4><b>观看广告<b></color>兑换一次道具自动消除!");
    exchange->updateContentTextLabel(GamePropRefreshMap);
    EXPECT_EQ(exchange->noticeLabel->text, "<#a82ba4><b>观看广告<b></color>兑换一次道具刷新地图!");
    // No tool has no text of its own: the type changes, while the label keeps the text of the tool
    // before it.
    exchange->updateContentTextLabel(GamePropNone);
    EXPECT_EQ(exchange->noticeLabel->text, "<#a82ba4><b>观看广告<b></color>兑换一次道具刷新地图!");
    EXPECT_EQ(exchange->type, GamePropNone);
}

// Messages find the popup by name, so one left as "Copy" would miss the end of its ad.
TEST_F(GameExchangeTest, TakesTheReceiverNameBeforeItsFirstFrame) {
    GameObject* popup = Platform::Layout::Instantiate(GameExchange::TemplateName);
    popup->name = "Copy";
    Step();
    EXPECT_EQ(popup->name, "GameExchange");
}

// One tool with the host message that earns it and the key its count is stored under. Both
// "onReward" and "interstitialAdShow" earn a tool.
struct GrantCase {
    GamePropStatus type;
    const char* rewardMessage;
    const char* key;
};

// GoogleTest prints the parameter of a failed case with this instead of its raw bytes.
std::ostream& operator<<(std::ostream& out, const GrantCase& c) {
    return out << c.key << " after " << c.rewardMessage;
}

class Grant : public GameExchangeTest, public testing::WithParamInterface<GrantCase> {};

TEST_P(Grant, ARewardedAdClosedGrantsOneToolStoresTheTimeAndClosesThePopup) {
    const GrantCase& c = GetParam();
    // Comes before Show, so that there is a controller whose status the popup can change: Normal,
    // then Popup while it is open, then Normal again.
    GameSceneManager* game = AddPlayScreen();
    Platform::Preferences::SetInt(c.key, 2);
    GameExchange* exchange = Show(c.type);
    // Tells at the end whether the object is gone, where a plain pointer would dangle.
    ObjectRef<GameObject> popup(&exchange->gameObject());
    ASSERT_EQ(game->gameStatus, GameStatus::Popup);

    Host(c.rewardMessage);
    Platform::LogCapture log(Platform::LogLevel::Info);
    Host("adsClose");
    EXPECT_TRUE(log.Contains("adsClose..........."));
    EXPECT_EQ(Platform::Preferences::GetInt(c.key), 3);
    EXPECT_EQ(Platform::Preferences::GetString("Rewardads-show-0"), std::to_string(Now));
    EXPECT_EQ(game->gameStatus, GameStatus::Normal);

    // The popup may still be on its way out and able to take messages, so the reward has to be
    // used up by the first close.
    Host("adsClose");
    EXPECT_EQ(Platform::Preferences::GetInt(c.key), 3) << "a second close granted again";
    StepSeconds(0.6);
    EXPECT_FALSE(popup);
}

INSTANTIATE_TEST_SUITE_P(Cases, Grant,
                         testing::Values(GrantCase{GamePropBomb, "onReward", "useBomb"},
                                         GrantCase{GamePropAutoConnect, "interstitialAdShow",
                                                   "autoConnnect"},
                                         GrantCase{GamePropRefreshMap, "onReward", "refreshMap"}));

TEST_F(GameExchangeTest, AnAdClosedWithoutARewardGrantsNothingAndKeepsThePopupOpen) {
    GameExchange* exchange = Show(GamePropBomb);
    Host("noRewardAds");
    Host("adsClose");
    StepSeconds(1.0);
    EXPECT_EQ(Bombs(), 0);
    // The interval between ads runs from a rewarded ad only, so no time may be stored here.
    EXPECT_FALSE(Platform::Preferences::HasKey("Rewardads-show-0"));
    EXPECT_EQ(GameObject::Find("GameExchange"), &exchange->gameObject());
}

TEST_F(GameExchangeTest, ARewardIsLostWhenThePopupClosesBeforeTheAdDoes) {
    GameExchange* exchange = Show(GamePropBomb);
    Host("onReward");
    exchange->gameObject().GetComponent<PopupObject>()->Close();
    StepSeconds(0.6);
    ASSERT_EQ(GameObject::Find("GameExchange"), nullptr);
    // The earned reward was held by the popup and went with it; nothing of that name is left to
    // take the message.
    Host("adsClose");
    EXPECT_EQ(Bombs(), 0);
}

TEST_F(GameExchangeTest, TheWatchButtonFailsWithoutAnAdsManager) {
    GameExchange* exchange = Show(GamePropBomb);
    Platform::LogCapture log(Platform::LogLevel::Info);
    exchange->transform()
        .Find("Watch")
        ->gameObject()
        .GetComponent<Platform::Button>()
        ->onClick.Invoke();
    // The request is logged before the manager is missed, hence exactly two lines in this order.
    const std::vector<std::string> lines = log.Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Brambly Show Reward Ads:GamePropBomb");
    EXPECT_NE(lines[1].find("no AdsManager"), std::string::npos) << lines[1];
    EXPECT_EQ(GameObject::Find("GameExchange"), &exchange->gameObject());
}

TEST_F(GameExchangeTest, WhileARequestOrItsAdIsUnderWayTheWatchButtonDoesNothing) {
    GameObject::Create("AdsManager")->AddComponent<AdsManager>();
    GameExchange* exchange = Show(GamePropBomb);
    Platform::Button& watch =
        *exchange->transform().Find("Watch")->gameObject().GetComponent<Platform::Button>();
    // Asked anew at each use, so answer gets the callback of the latest post.
    const auto posts = [&] { return host.host->CallsOf("marsHttpPost"); };
    const auto answer = [&](const char* reply) {
        ScriptedHost::Callback(posts().back())->onSuccess(reply);
    };
    watch.onClick.Invoke();
    watch.onClick.Invoke();
    EXPECT_EQ(posts().size(), 1u) << "a double tap asked twice";
    // A showads of 0 refuses the ad. The reply takes effect in the next frame, so the button stays
    // blocked until Step and a tap before it adds no post.
    answer(R"({"response": {"showads": 0, "msg": "later"}})");
    watch.onClick.Invoke();
    EXPECT_EQ(posts().size(), 1u) << "asked again before the refusal reached the frame loop";
    Step();
    watch.onClick.Invoke();
    ASSERT_EQ(posts().size(), 2u) << "a refused request kept the button from asking again";
    // This host has no ad to play: it says so on the frame loop.
    answer(R"({"response": {"showads": 1, "msg": ""}})");
    watch.onClick.Invoke();
    // The host is called without a frame in between; its word that there is no ad comes only with
    // the Step below, which frees the button for a third post.
    EXPECT_EQ(host.host->CallsOf("showRewardAds").size(), 1u);
    EXPECT_EQ(posts().size(), 2u) << "asked again while the ad was under way";
    Step();
    watch.onClick.Invoke();
    EXPECT_EQ(posts().size(), 3u);
}

}  // namespace
}  // namespace TesselGame::Testing
