/*
 * Checks the life of a popup: opening halts play and puts a background behind it, closing resumes
 * play at once and removes both objects after a delay. Most tests open a small in-memory template
 * through PopupOpening, and one goes through PopupScript as a button would. Play is observed
 * through the status of a disabled play screen controller, so a change of status comes from the
 * popups. The timing checks step game time to just before and just after the expected moments.
 */
#include <gtest/gtest.h>

#include <string>

#include "Games/Tessel/Scripts/Popup/GameScreenFixture.h"
#include "Games/Tessel/Scripts/Popup/PopupObject.h"
#include "Games/Tessel/Scripts/Popup/PopupOpening.h"
#include "Games/Tessel/Scripts/Popup/PopupScript.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/Texture.h"
#include "Platform/UI/Animator.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"

namespace TesselGame::Testing {
namespace {

using Platform::GameObject;
using Platform::ObjectRef;

class PopupObjectTest : public GameScreenTest {
protected:
    // Registers a minimal popup under a template name. The layout reader looks in this map before
    // the packaged data, so the tests don't depend on the look of a real popup.
    PopupObjectTest() {
        layouts["Templates/TestPopup"] = R"({"name": "TestPopup", "components": [
            {"type": "RectTransform", "sizeDelta": [600, 400]}, {"type": "Image"},
            {"type": "PopupObject"}, {"type": "Animator"}]})";
    }

    // The opening contract of every opener.
    PopupObject* Show(const std::string& name = "TestPopup") {
        // The name is set before opening, so opening already works with it, and two popups made
        // from the same template can be told apart.
        GameObject* popup = Platform::Layout::Instantiate("Templates/TestPopup");
        popup->name = name;
        return PopupOpening::Show(*popup, popupCanvas);
    }

    // Valid from opening until the background is removed; after that the reference is empty and
    // must not be followed.
    static Platform::Image& BackgroundImage(PopupObject& popup) {
        return *popup.m_background->GetComponent<Platform::Image>();
    }
};

TEST_F(PopupObjectTest, OpenHaltsPlayAndCloseResumesItThenRemovesPopupAndBackgroundAfterTheDelay) {
    GameSceneManager* game = AddPlayScreen();
    Platform::LogCapture log(Platform::LogLevel::Info);
    PopupObject* popup = Show();
    EXPECT_EQ(game->gameStatus, GameStatus::Popup);
    // These references turn false once their object is destroyed. Plain pointers would dangle and
    // could not be tested after the removal.
    ObjectRef<GameObject> popupObject(&popup->gameObject());
    ObjectRef<GameObject> background = popup->m_background;
    ASSERT_TRUE(background);
    EXPECT_EQ(background->name, "PopupBackground");

    StepSeconds(1.0);
    popup->Close();
    // Play resumes in the Close call itself, with no frame in between, although the popup stays on
    // screen for the closing animation.
    EXPECT_EQ(game->gameStatus, GameStatus::Normal);
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"Popupobj show name:TestPopup",
                                                     "Popupobj remove name:TestPopup"}));

    // The two waits bracket the half-second delay: at about 0.45 s after Close both objects must
    // still exist, and at about 0.55 s both must be gone.
    StepSeconds(0.45);
    EXPECT_TRUE(popupObject && background) << "removed before its delay";
    StepSeconds(0.1);
    EXPECT_FALSE(popupObject);
    EXPECT_FALSE(background);
}

TEST_F(PopupObjectTest, BackgroundCoversTheLayerDirectlyBehindThePopupAndFadesInThenOut) {
    // With another child already on the layer, the order shows that the background goes directly
    // before the popup, at index 1, and not to the bottom of the layer at index 0.
    GameObject* earlier = GameObject::Create("Earlier", &popupCanvas->transform());
    Platform::RectTransform::Of(*earlier);
    PopupObject* popup = Show();

    Platform::Transform& layer = popupCanvas->transform();
    ASSERT_EQ(layer.childCount(), 3);
    EXPECT_EQ(&layer.GetChild(0)->gameObject(), earlier);
    EXPECT_EQ(&layer.GetChild(1)->gameObject(), popup->m_background.get());
    EXPECT_EQ(&layer.GetChild(2)->gameObject(), &popup->gameObject());

    const Platform::Rect covered = Platform::RectTransform::Of(*popup->m_background).rect();
    const Platform::Rect whole = Platform::RectTransform::Of(*popupCanvas).rect();
    EXPECT_FLOAT_EQ(covered.width, whole.width);
    EXPECT_FLOAT_EQ(covered.height, whole.height);

    // The texture carries the dark colour and its 0.75 opacity, while the image's alpha carries
    // the fade, so the two are checked apart. An 8-bit channel holds 0.75 as 191/255 or 192/255,
    // and both lie within the tolerance of 0.003.
    Platform::Image& image = BackgroundImage(*popup);
    const Platform::Color pixel = image.sprite->texture->GetPixel(0, 0);
    EXPECT_NEAR(pixel.r, 10.0f / 255.0f, 0.002f);
    EXPECT_NEAR(pixel.a, 0.75f, 0.003f);
    EXPECT_EQ(image.alpha(), 0.0f);
    // Half visible at 0.2 s and full by 0.45 s fits an even fade of about 0.4 s. The fade out
    // below is twice as fast: half at 0.1 s and gone by 0.22 s.
    StepSeconds(0.2);
    EXPECT_NEAR(image.alpha(), 0.5f, 0.05f);
    StepSeconds(0.25);
    EXPECT_EQ(image.alpha(), 1.0f);

    popup->Close();
    StepSeconds(0.1);
    EXPECT_NEAR(image.alpha(), 0.5f, 0.1f);
    StepSeconds(0.12);
    EXPECT_EQ(image.alpha(), 0.0f);
}

TEST_F(PopupObjectTest, ASecondCloseDuringTheDelayPlaysNoSecondClosingAnimation) {
    PopupObject* popup = Show();
    StepSeconds(0.5);
    auto* animator = popup->gameObject().GetComponent<Platform::Animator>();
    ASSERT_EQ(animator->GetCurrentStateName(), "Open");
    ObjectRef<GameObject> popupObject(&popup->gameObject());

    popup->Close();
    StepSeconds(0.1);
    ASSERT_EQ(animator->GetCurrentStateName(), "Close");
    // The scale partway through closing is the mark to compare with. If the second Close restarted
    // the animation, the popup would jump back towards full size and the next frame would not be
    // smaller than this.
    const float shrunk = popup->transform().localScale.x;
    ASSERT_LT(shrunk, 0.9f);
    popup->Close();
    Step();
    EXPECT_LT(popup->transform().localScale.x, shrunk) << "the closing animation started again";

    // By now about 0.55 s have passed since the first Close but less than half a second since the
    // second, so a second Close that put off the removal would fail here.
    StepSeconds(0.45);
    EXPECT_FALSE(popupObject) << "not removed half a second after the first close";
}

TEST_F(PopupObjectTest, ClosingEitherOfTwoPopupsResumesPlay) {
    GameSceneManager* game = AddPlayScreen();
    PopupObject* first = Show("First");
    Show("Second");
    // Open popups are not counted: one Close sets the status back to Normal although "Second" is
    // still open.
    first->Close();
    EXPECT_EQ(game->gameStatus, GameStatus::Normal);
}

TEST_F(PopupObjectTest, ClosingOneAndOpeningAnotherInTheSameStepLeavesPlayHalted) {
    GameSceneManager* game = AddPlayScreen();
    PopupObject* shop = Show("Shop");
    StepSeconds(0.5);
    // The last call decides the status, so the order matters here: Close sets Normal and the
    // following opening sets Popup again. Opening the new popup first and then closing the old one
    // would leave play running.
    shop->Close();
    Show("Exchange");
    EXPECT_EQ(game->gameStatus, GameStatus::Popup);
}

TEST_F(PopupObjectTest, OpenWithoutThePopupLayerFailsAndLeavesPlayRunning) {
    GameSceneManager* game = AddPlayScreen();
    GameObject* popup = Platform::Layout::Instantiate("Templates/TestPopup");
    // The popup was built without a parent, so it survives the loss of the layer. The frame that
    // follows lets the destruction take effect before Open looks for the layer.
    GameObject::Destroy(popupCanvas);
    Step();
    EXPECT_THROW(popup->GetComponent<PopupObject>()->Open(), std::runtime_error);
    // A failed opening must not leave the status at Popup, because no popup would be on screen
    // whose closing could resume play.
    EXPECT_EQ(game->gameStatus, GameStatus::Normal);
}

TEST_F(PopupObjectTest, PopupScriptOpensItsTemplateOnTheRayCastFreeLayerAndGrowsIt) {
    GameSceneManager* game = AddPlayScreen();
    GameObject* button = GameObject::Create("ShopButton");
    auto* opener = button->AddComponent<PopupScript>();
    opener->showPopupTemplate = {"Templates/TestPopup"};
    Step();  // the opener finds the popup layer before its first frame

    opener->OpenPopup();
    // The background takes index 0 and the popup index 1.
    ASSERT_EQ(popupCanvas->transform().childCount(), 2);
    GameObject& popup = popupCanvas->transform().GetChild(1)->gameObject();
    EXPECT_EQ(popup.name, "TestPopup");
    EXPECT_EQ(popup.layer, PopupScript::PopupLayer);
    // The scale is already 0 before any frame has run, so the popup doesn't flash at full size
    // before it grows. Half a second later it has reached 1.
    EXPECT_EQ(popup.transform().localScale.x, 0.0f);
    EXPECT_EQ(game->gameStatus, GameStatus::Popup);
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(popup.transform().localScale.x, 1.0f);
}

}  // namespace
}  // namespace TesselGame::Testing
