#include <gtest/gtest.h>

#include <string>

#include "Games/Tessel/Scripts/Popup/GameScreenFixture.h"
#include "Platform/Core/Layout.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"

namespace TesselGame::Testing {
namespace {

struct IdCase {
    const char* language;
    const char* shown;
};

class AboutPage : public GameScreenTest, public testing::WithParamInterface<IdCase> {};

// The id is the host's, as the player panel shows it, on a line of its own under the caption,
// and the label is narrower than the card so that a long id wraps inside it.
TEST_P(AboutPage, ShowsThePlayersIdAfterItsCaptionInsideTheCard) {
    host.host->answers["currentDeviceLanguage"] = GetParam().language;
    host.host->answers["userOpenid"] = "desktop-0123456789abcdef0123456789abcdef01234567";
    Platform::GameObject* about =
        Platform::Layout::Instantiate("Templates/AboutUs", &popupCanvas->transform());
    Step();
    Platform::Transform* id = about->transform().Find("PlayerId");
    ASSERT_NE(id, nullptr);
    EXPECT_EQ(id->gameObject().GetComponent<Platform::Text>()->text,
              std::string(GetParam().shown) + "\ndesktop-0123456789abcdef0123456789abcdef01234567");
    const float card = Platform::RectTransform::Of(*about).rect().width;
    const float label = Platform::RectTransform::Of(id->gameObject()).rect().width;
    EXPECT_LE(label, card - 2 * 80.0f) << "the label reaches into the card's border";
}

INSTANTIATE_TEST_SUITE_P(Languages, AboutPage,
                         testing::Values(IdCase{"zh_cn", "用户id:"}, IdCase{"zh_tw", "用戶id:"},
                                         IdCase{"en", "Player ID: "}),
                         [](const testing::TestParamInfo<IdCase>& info) {
                             return std::string(info.param.language);
                         });

}  // namespace
}  // namespace TesselGame::Testing
