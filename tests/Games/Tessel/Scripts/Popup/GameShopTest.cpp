/*
 * Checks the shop and the accept popup on the headless screen, opened as the game does it, through
 * GameCommon::ShowPopupObject. Buttons are pressed by calling their onClick, and the effects are
 * read from labels, materials, log lines and the calls the scripted host recorded. A popup takes
 * some frames to close, so tests step 0.6 s before they expect it gone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Games/Common/AdsManager.h"
#include "Games/Tessel/Scripts/Host/GameCommon.h"
#include "Games/Tessel/Scripts/Popup/GameAcceptObj.h"
#include "Games/Tessel/Scripts/Popup/GameExchange.h"
#include "Games/Tessel/Scripts/Popup/GameScreenFixture.h"
#include "Games/Tessel/Scripts/Popup/GameShop.h"
#include "Platform/Render/Material.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"

namespace TesselGame::Testing {
namespace {

using Platform::GameObject;

class GameShopTest : public GameScreenTest {
protected:
    // The layout has to carry a T, as the component is dereferenced unchecked. The frame before it
    // lets the popup set itself up, so its values are ready when the reference is returned.
    template <class T>
    T& Show(const char* layout) {
        GameObject* popup = Platform::Layout::Instantiate(layout);
        GameCommon::ShowPopupObject(*popup);
        Step();
        return *popup->GetComponent<T>();
    }
    // Calls the handler directly, without pointer input, so it says nothing of whether the button
    // could be reached on screen. The path must lead to an object with a Button.
    static void Click(GameObject& root, const char* path) {
        root.transform()
            .Find(path)
            ->gameObject()
            .GetComponent<Platform::Button>()
            ->onClick.Invoke();
    }
    // A part without a material of its own counts as not grey.
    static bool Grey(GameObject& panel, const char* part) {
        const auto& material =
            panel.transform().Find(part)->gameObject().GetComponent<Platform::Image>()->material;
        return material != nullptr && material->state.color == Platform::ColorMode::Grey;
    }
};

TEST_F(GameShopTest, ShowsTheToolCountsAndBothOffersEnabled) {
    // Three different counts, stored before the shop opens, so that two swapped in the text would
    // be noticed.
    Platform::Preferences::SetInt("refreshMap", 3);
    Platform::Preferences::SetInt("autoConnnect", 0);
    Platform::Preferences::SetInt("useBomb", 12);
    GameShop& shop = Show<GameShop>(GameShop::TemplateName);
    EXPECT_EQ(shop.gameObject().name, "GameShop");
    EXPECT_EQ(shop.coinObj->GetComponent<Platform::Text>()->text,
              "<#4943ad>刷新地图:</color><b><#49b544>3</color></b> 自动消除:</color><b><#49b544>0"
              "</color></b>,炸弹消除</color><b><#49b544>12</color></b>");
    EXPECT_TRUE(shop.viewVideoObjActive);
    EXPECT_TRUE(shop.viewInterstitialObjActive);
    for (GameObject* panel : {shop.viewVideoObj.get(), shop.viewInterstitialObj.get()}) {
        EXPECT_FALSE(Grey(*panel, "Button"));
        EXPECT_FALSE(Grey(*panel, "Icon"));
    }
    // The panel passed in selects which of the two flags changes.
    shop.ChangeStatus(false, shop.viewInterstitialObj.get());
    EXPECT_FALSE(shop.viewInterstitialObjActive);
    EXPECT_TRUE(shop.viewVideoObjActive);
    EXPECT_TRUE(Grey(*shop.viewInterstitialObj, "Button"));
    EXPECT_TRUE(Grey(*shop.viewInterstitialObj, "Icon"));
    // The other panel must keep its colour, which it would lose if greying changed a material that
    // both share.
    EXPECT_FALSE(Grey(*shop.viewVideoObj, "Icon"));
}

TEST_F(GameShopTest, EachRewardButtonClosesTheShopAndOffersItsTool) {
    struct Case {
        const char* button;
        const char* line;
        const char* notice;
    };
    for (const Case& c :
         {Case{"VideoOffer/RefreshMap/Button", "Ads.........Show Reward RefreshMap",
               "<#a82ba4><b>观看广告<b></color>兑换一次道具刷新地图!"},
          Case{"VideoOffer/AutoConnect/Button", "Ads.........Show Reward AutoConnect",
               "<#a82ba4><b>观看广告<b></color>兑换一次道具自动消除!"},
          Case{"VideoOffer/UseBomb/Button", "Ads.........Show Reward UseBom",
               "<#a82ba4><b>观看广告<b></color>兑换一次道具炸弹消除!"}}) {
        GameShop& shop = Show<GameShop>(GameShop::TemplateName);
        // Starts once the shop is open, so the line can only come from the click.
        Platform::LogCapture log(Platform::LogLevel::Info);
        Click(shop.gameObject(), c.button);
        EXPECT_TRUE(log.Contains(c.line)) << c.button;
        StepSeconds(0.6);
        EXPECT_EQ(GameObject::Find("GameShop"), nullptr) << c.button;
        GameObject* exchange = GameObject::Find("GameExchange");
        ASSERT_NE(exchange, nullptr) << c.button;
        EXPECT_EQ(exchange->GetComponent<GameExchange>()->noticeLabel->text, c.notice);
        // Removed before the next round, with a frame to carry it out; otherwise Find could return
        // this popup and its old notice.
        GameObject::Destroy(exchange);
        Step();
    }
}

TEST_F(GameShopTest, TheAcceptPopupShowsOneToolAndAsksForAnInterstitialAsItCloses) {
    GameAcceptObj& accept = Show<GameAcceptObj>(GameAcceptObj::TemplateName);
    EXPECT_EQ(accept.gameObject().name, "GameAcceptObj");
    // Whether each of the three items is active, in order. The second stands for auto-connect and
    // the third for the bomb.
    const auto shown = [&accept] {
        std::vector<bool> active;
        for (const char* item :
             {"TopBanner/ListItem1", "TopBanner/ListItem2", "TopBanner/ListItem3"}) {
            active.push_back(accept.transform().Find(item)->gameObject().activeSelf());
        }
        return active;
    };
    accept.setPropStatus(GamePropAutoConnect);
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, false}));
    // No tool switches the items off, unlike the exchange popup's label, which keeps its last
    // text.
    accept.setPropStatus(GamePropNone);
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false}));
    // The last tool set is the one the host is told about below.
    accept.setPropStatus(GamePropBomb);
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, true}));

    // Without a manager the popup has to stay open, so that the player can press again.
    Click(accept.gameObject(), "Obtain");
    EXPECT_EQ(GameObject::Find("GameAcceptObj"), &accept.gameObject()) << "no AdsManager to ask";
    GameObject::Create(AdsManager::ObjectName)->AddComponent<AdsManager>();
    // Gives the new manager a frame before it is asked.
    Step();
    Click(accept.gameObject(), "Obtain");
    const std::vector<HostArguments> asked = host.host->CallsOf("showInterstitialAds");
    // Only the second click reached the host: the first was neither kept for later nor did it use
    // up the button.
    ASSERT_EQ(asked.size(), 1u);
    // The host gets the popup's object name and the tool's name as text, not as a number.
    EXPECT_EQ(asked[0], (HostArguments{std::string("GameAcceptObj"), std::string("GamePropBomb")}));
    StepSeconds(0.6);
    EXPECT_EQ(GameObject::Find("GameAcceptObj"), nullptr);
}

}  // namespace
}  // namespace TesselGame::Testing
