/*
 * Loads a small scene from memory and drives its LinkOpener and LongPressCopy components by hand,
 * checking what reaches the scripted host and the toasts. The fixture's constructor supplies the
 * layout, loads it and runs two frames, so a test finds live objects by their paths. A click takes
 * two steps: PointOnLink turns a link index into a screen point, and Click hands that point
 * straight to the component. The page addresses are static members of LinkOpener that outlive a
 * test, so the tests about links set them through a guard object that puts the old ones back.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Games/Common/AdsManager.h"
#include "Games/Tessel/Scripts/Popup/GameScreenFixture.h"
#include "Games/Tessel/Scripts/Scene/LinkOpener.h"
#include "Games/Tessel/Scripts/Scene/LongPressCopy.h"
#include "Platform/Core/SceneManager.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "SSTools/ToastProbe.h"

namespace TesselGame::Testing {
namespace {

using Platform::GameObject;

class PolicyLinks : public GameScreenTest {
protected:
    // The pages' addresses while it lives, as a build sets them.
    class Addresses {
    public:
        // The old values are copied in the initialiser list, before the body overwrites them.
        // Copied any later, they would be the test's own addresses, and the destructor would
        // restore those.
        Addresses(std::string agreement, std::string policy)
            : agreement_(LinkOpener::UserAgreementUrl), policy_(LinkOpener::PrivacyPolicyUrl) {
            LinkOpener::UserAgreementUrl = std::move(agreement);
            LinkOpener::PrivacyPolicyUrl = std::move(policy);
        }
        ~Addresses() {
            LinkOpener::UserAgreementUrl = agreement_;
            LinkOpener::PrivacyPolicyUrl = policy_;
        }

    private:
        std::string agreement_;
        std::string policy_;
    };

    PolicyLinks() {
        // The entry has to be in place before LoadScene asks for a layout of this name. The label
        // holds links with the ids 1 to 3, which the tests reach by the indices 0 to 2, and plain
        // text around them for a click that hits no link.
        layouts["Policy"] = R"({"objects": [
          {"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "RectTransform"}],
           "children": [
             {"name": "Policy", "components": [
               {"type": "RectTransform", "sizeDelta": [900, 80]},
               {"type": "Text", "fontSize": 40, "text":
                 "同意<link=1>《用户协议》</link>和<link=2>《隐私政策》</link>及<link=3>更多</link>"},
               {"type": "LinkOpener", "text": "."}]},
             {"name": "PlayerId", "components": [
               {"type": "RectTransform", "anchoredPosition": [0, -300], "sizeDelta": [600, 80]},
               {"type": "Text", "text": "用户id:"}, {"type": "LongPressCopy"}]}]},
          {"name": "AdsManager", "components": [{"type": "AdsManager"}]}]})";
        Platform::SceneManager::LoadScene("Policy");
        Step(2);
    }

    // A screen point on the link with that index, found by asking the label.
    static std::optional<Platform::Vector2> PointOnLink(Platform::Text& label, int index) {
        Platform::RectTransform& rect = Platform::RectTransform::Of(label.gameObject());
        const Platform::Rect local = rect.rect();
        // Samples the label's middle line every 4 local units, 225 points for a width of 900, and
        // takes the first one for which the label reports the index. If no sample matches, the
        // caller gets nullopt.
        for (float x = local.x; x < local.x + local.width; x += 4.0f) {
            const Platform::Vector2 pixel =
                rect.ScreenFromLocal().Apply({x, local.y + local.height * 0.5f});
            if (label.LinkIndexAt(pixel) == index) {
                return pixel;
            }
        }
        return std::nullopt;
    }
    void Click(std::optional<Platform::Vector2> at) {
        // A failed ASSERT leaves only this function: the test is marked as failed but goes on
        // without the click.
        ASSERT_TRUE(at);
        Platform::PointerEventData event;
        event.position = *at;
        GameObject::Find("Canvas/Policy")->GetComponent<LinkOpener>()->OnPointerClick(event);
    }
};

TEST_F(PolicyLinks, TheirLinksOpenTheAgreementAndThePolicyAndNothingElse) {
    const Addresses addresses("https://maker.test/mobiles.40", "https://maker.test/mobiles.39");
    auto& label = *GameObject::Find("Canvas/Policy")->GetComponent<Platform::Text>();
    Platform::LogCapture log(Platform::LogLevel::Info);
    Click(PointOnLink(label, 0));
    Click(PointOnLink(label, 1));
    // Index 2 is the link that has no page and -1 is a point on plain text. Both are logged, yet
    // neither may reach the host or raise a toast.
    Click(PointOnLink(label, 2));
    Click(PointOnLink(label, -1));
    const std::vector<HostArguments> opened = host.host->CallsOf("loadWebview");
    // An ASSERT, because the lines below index both calls and would read past the end if there
    // were fewer.
    ASSERT_EQ(opened.size(), 2u);
    // Address and title arrive as one text joined by a comma, the title without the 《》 marks that
    // the label shows.
    EXPECT_EQ(ScriptedHost::Text(opened[0], 0), "https://maker.test/mobiles.40,用户协议");
    EXPECT_EQ(ScriptedHost::Text(opened[1], 0), "https://maker.test/mobiles.39,隐私政策");
    EXPECT_TRUE(ToastTexts().empty());
    EXPECT_EQ(log.Count("link index:-1"), 1u);
    EXPECT_TRUE(log.Contains("link index:2"));
    EXPECT_TRUE(log.Contains("link id:3"));
}

TEST_F(PolicyLinks, APageWithoutAnAddressIsNotOpenedAndAToastSaysSo) {
    const Addresses addresses("https://maker.test/mobiles.40", "");
    auto& label = *GameObject::Find("Canvas/Policy")->GetComponent<Platform::Text>();
    Click(PointOnLink(label, 1));
    EXPECT_TRUE(host.host->CallsOf("loadWebview").empty());
    EXPECT_EQ(ToastTexts(), std::vector<std::string>{"此版本没有配置该页面的网址"});
}

TEST_F(PolicyLinks, AHeldPressCopiesThePlayersIdOnceAndAShortOneNothing) {
    Platform::Preferences::SetString("nickname", "小熊猫");
    auto* copy = GameObject::Find("Canvas/PlayerId")->GetComponent<LongPressCopy>();
    Platform::PointerEventData event;
    copy->OnPointerDown(event);
    StepSeconds(0.9);
    copy->OnPointerUp(event);
    // Goes on to 1.4 s after the press began, so a timer that kept running after the release would
    // be caught copying.
    StepSeconds(0.5);
    EXPECT_TRUE(host.host->clipboard.empty()) << "a press of 0.9 s copied";

    Platform::LogCapture log(Platform::LogLevel::Info);
    copy->OnPointerDown(event);
    // A second, give or take the float sum of its frames.
    StepSeconds(1.0 + Platform::FrameLoop::DefaultStep);
    EXPECT_EQ(host.host->clipboard, std::vector<std::string>{"用户id:小熊猫"});
    EXPECT_TRUE(log.Contains("用户id:小熊猫"));
    StepSeconds(1.5);
    EXPECT_EQ(host.host->clipboard.size(), 1u) << "held on, it copied again";

    // The first press is still held here, so it takes a release and a new press to copy again. The
    // name is read afresh for that copy: with an empty one only the caption is left.
    Platform::Preferences::SetString("nickname", "");
    copy->OnPointerUp(event);
    copy->OnPointerDown(event);
    StepSeconds(1.1);
    EXPECT_EQ(host.host->clipboard.back(), "用户id:");
}

}  // namespace
}  // namespace TesselGame::Testing
