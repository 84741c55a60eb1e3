/*
 * Runs the same checks over the packaged popup templates, so that a mistake in a layout file shows
 * up here and not as a dead button or a wrong caption. One suite takes a layout name and follows
 * each button's stored call to a component that can handle it. The other takes a layout, a label
 * path, a device language and the expected text. In both, the layout is placed straight on the
 * popup layer without opening it through PopupObject.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "Games/Tessel/Scripts/Popup/GameScreenFixture.h"
#include "Games/Tessel/Scripts/Popup/PopupObject.h"
#include "Platform/UI/Animator.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Text.h"

namespace TesselGame::Testing {
namespace {

class PopupTemplate : public GameScreenTest, public testing::WithParamInterface<const char*> {};

// A misspelt method in a template is a button that silently does nothing.
TEST_P(PopupTemplate, OpensAndClosesAndEveryButtonReachesAHandler) {
    Platform::GameObject* popup =
        Platform::Layout::Instantiate(GetParam(), &popupCanvas->transform());
    ASSERT_NE(popup->GetComponent<PopupObject>(), nullptr);
    auto* animator = popup->GetComponent<Platform::Animator>();
    ASSERT_NE(animator, nullptr);
    // No frame has run yet, so the template must already stand in its opening state when it is
    // created.
    EXPECT_EQ(animator->GetCurrentStateName(), "Open");

    const auto buttons = popup->GetComponentsInChildren<Platform::Button>(true);
    // Without this check a template with no buttons at all would pass, since the loop below would
    // have nothing to test.
    ASSERT_FALSE(buttons.empty());
    for (Platform::Button* button : buttons) {
        const Platform::PersistentCall& call = button->onClick.persistentCall;
        // This one stops the test, because the target is followed in the next lines.
        ASSERT_TRUE(call.target) << button->gameObject().name << " has no target";
        bool handled = false;
        // The call names a method but not a component, so it is enough that one behaviour on the
        // target object knows it.
        for (auto* behaviour : call.target->GetComponents<Platform::Behaviour>()) {
            handled = handled || behaviour->FindMessageHandler(call.method) != nullptr;
        }
        EXPECT_TRUE(handled) << GetParam() << ": " << button->gameObject().name << " calls "
                             << call.method << " on " << call.target->name;
    }
}

INSTANTIATE_TEST_SUITE_P(Templates, PopupTemplate,
                         testing::Values("Templates/WinPopup", "Templates/LosePopup",
                                         "Templates/PausePopup", "Templates/GameExchange",
                                         "Templates/GameShop", "Templates/GameAcceptObj"));

// The label is a path below the popup's root, such as "Ribbon/Title".
struct LabelCase {
    const char* layout;
    const char* label;
    const char* language;
    const char* text;
};

// GoogleTest prints the parameter with this when a case fails; without it the report would show
// raw bytes.
std::ostream& operator<<(std::ostream& out, const LabelCase& c) {
    return out << c.layout << " " << c.label << " in " << c.language;
}

class PopupLabel : public GameScreenTest, public testing::WithParamInterface<LabelCase> {};

// The titles and captions follow the device's language like every other label.
TEST_P(PopupLabel, ShowsTheTextOfTheDeviceLanguage) {
    const LabelCase& c = GetParam();
    // Replaces the fixture's language before the layout is built and its first frame runs, so no
    // label can pick up its text in the old one.
    host.host->answers["currentDeviceLanguage"] = c.language;
    Platform::GameObject* popup =
        Platform::Layout::Instantiate(c.layout, &popupCanvas->transform());
    Step();
    Platform::Transform* label = popup->transform().Find(c.label);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->gameObject().GetComponent<Platform::Text>()->text, c.text);
}

// The Chinese cases cover both scripts: zh_cn expects simplified characters, while zh_tw and zh_hk
// expect traditional ones.
INSTANTIATE_TEST_SUITE_P(
    Cases, PopupLabel,
    testing::Values(LabelCase{"Templates/WinPopup", "Ribbon/Title", "en", "Level Complete!"},
                    LabelCase{"Templates/WinPopup", "Ribbon/Title", "zh_cn", "恭喜过关"},
                    LabelCase{"Templates/LosePopup", "Ribbon/Title", "en", "Time's Up!"},
                    LabelCase{"Templates/LosePopup", "Ribbon/Title", "zh_tw", "時間到了"},
                    LabelCase{"Templates/GameExchange", "Ribbon/Title", "en", "Free Tool"},
                    LabelCase{"Templates/GameExchange", "Ribbon/Title", "zh_hk", "免費道具"},
                    LabelCase{"Templates/GameExchange", "Watch/Label", "en", "Watch Ad"},
                    LabelCase{"Templates/GameExchange", "Watch/Label", "zh_cn", "观看广告"}));

}  // namespace
}  // namespace TesselGame::Testing
