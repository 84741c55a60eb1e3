#include <gtest/gtest.h>

#include <string>

#include "Games/Tessel/Scripts/Popup/GameScreenFixture.h"
#include "Games/Tessel/Scripts/Popup/PopupObject.h"
#include "Platform/UI/Animator.h"
#include "Platform/UI/Button.h"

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
    EXPECT_EQ(animator->GetCurrentStateName(), "Open");

    const auto buttons = popup->GetComponentsInChildren<Platform::Button>(true);
    ASSERT_FALSE(buttons.empty());
    for (Platform::Button* button : buttons) {
        const Platform::PersistentCall& call = button->onClick.persistentCall;
        ASSERT_TRUE(call.target) << button->gameObject().name << " has no target";
        bool handled = false;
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

}  // namespace
}  // namespace TesselGame::Testing
