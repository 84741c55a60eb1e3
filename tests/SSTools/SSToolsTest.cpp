/*
 * Shows toasts through SSTools and reads them back from the scene as the fixture's clock is
 * stepped forward. Toasts() gives them in the order they were shown, so the tests pick a toast by
 * its index. A test that waits for a toast to go holds it in an ObjectRef, which turns false once
 * the object is gone.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "Games/Tessel/Scripts/Popup/GameScreenFixture.h"
#include "Platform/Core/ObjectRef.h"
#include "Platform/Core/Scene.h"
#include "Platform/Core/SceneManager.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "SSTools/Scripts/SSTools.h"
#include "SSTools/ToastProbe.h"

namespace TesselGame::Testing {
namespace {

using Platform::GameObject;
using Platform::ObjectRef;

class Toast : public GameScreenTest {};

struct LifetimeCase {
    SSTools::Time time;
    double seconds;
};

// GoogleTest prints a failing case through this, so it reads "2 s" instead of the struct's raw
// bytes.
std::ostream& operator<<(std::ostream& out, const LifetimeCase& c) {
    return out << c.seconds << " s";
}

class ToastLifetime : public Toast, public testing::WithParamInterface<LifetimeCase> {};

TEST_P(ToastLifetime, StaysItsTimeOfGameTime) {
    SSTools::ShowMessage("0x9暂无激励广告，休息一下吧！", SSTools::bottom, GetParam().time);
    ASSERT_EQ(Toasts().size(), 1u);
    ObjectRef<GameObject> toast(Toasts().front());
    EXPECT_EQ(ToastText(*toast), "0x9暂无激励广告，休息一下吧！");
    // The two steps land 0.05 s either side of the end: a 2 s toast is looked at after 1.95 s and
    // again after 2.05 s.
    StepSeconds(GetParam().seconds - 0.05);
    EXPECT_TRUE(toast) << "gone early";
    StepSeconds(0.1);
    EXPECT_FALSE(toast);
}

// The last case casts 7 to Time and expects the same 3 seconds as threeSecond.
INSTANTIATE_TEST_SUITE_P(Cases, ToastLifetime,
                         testing::Values(LifetimeCase{SSTools::oneSecond, 1.0},
                                         LifetimeCase{SSTools::twoSecond, 2.0},
                                         LifetimeCase{SSTools::threeSecond, 3.0},
                                         LifetimeCase{static_cast<SSTools::Time>(7), 3.0}));

// A text longer than the panel is cut to its first lines; a short one is kept as it is, and a
// server's text keeps its markup as plain characters.
TEST_F(Toast, ATextIsCutToWhatFitsItsPanelAndAServersShowsItsMarkupAsItStands) {
    const std::string huge(200'000, 'w');
    SSTools::ShowMessage(huge, SSTools::bottom, SSTools::oneSecond);
    SSTools::ShowPlainMessage("<b>明天</b>再来", SSTools::bottom, SSTools::oneSecond);
    SSTools::ShowMessage("<b>明天</b>再来", SSTools::bottom, SSTools::oneSecond);
    const std::vector<GameObject*> toasts = Toasts();
    ASSERT_EQ(toasts.size(), 3u);
    const std::string cut = ToastText(*toasts[0]);
    EXPECT_TRUE(cut.ends_with("…")) << cut;
    // size() counts bytes, and the closing ellipsis alone takes three of them in UTF-8, so these
    // are rough bounds on what is left of the 200,000 letters.
    EXPECT_GT(cut.size(), 20u) << "cut to less than a line";
    EXPECT_LT(cut.size(), 200u) << "more than the panel's lines";
    const auto label = [](GameObject* toast) {
        return toast->transform()
            .Find("Panel/Content/Label")
            ->gameObject()
            .GetComponent<Platform::Text>();
    };
    // Both calls keep the tags in the text; only richText tells whether they are applied as
    // markup.
    EXPECT_EQ(label(toasts[1])->text, "<b>明天</b>再来");
    EXPECT_FALSE(label(toasts[1])->richText) << "the server's markup was applied";
    EXPECT_TRUE(label(toasts[2])->richText) << "the game's own markup is its own";
    EXPECT_EQ(label(toasts[2])->text, "<b>明天</b>再来");
}

TEST_F(Toast, TwoToastsShowAtOneSpotTheNewestOnTopEachForItsOwnTime) {
    SSTools::ShowMessage("first", SSTools::top, SSTools::threeSecond);
    Step();
    SSTools::ShowMessage("second", SSTools::top, SSTools::oneSecond);
    const std::vector<GameObject*> toasts = Toasts();
    ASSERT_EQ(toasts.size(), 2u);
    EXPECT_EQ(ToastText(*toasts[0]), "first");
    EXPECT_EQ(ToastText(*toasts[1]), "second") << "the newer toast is not drawn last";
    const auto corners = [](GameObject* toast) {
        return Platform::RectTransform::Of(toast->transform().GetChild(0)->gameObject())
            .GetWorldCorners();
    };
    EXPECT_EQ(corners(toasts[0]), corners(toasts[1]));

    ObjectRef<GameObject> first(toasts[0]);
    ObjectRef<GameObject> second(toasts[1]);
    // This passes the second toast's 1 s by 0.05 s; the first, a step older, has a little under 2
    // s left and goes during the next 2 s.
    StepSeconds(1.05);
    EXPECT_TRUE(first);
    EXPECT_FALSE(second);
    StepSeconds(2.0);
    EXPECT_FALSE(first);
}

TEST_F(Toast, ARunnerTimesTheToastInRealTime) {
    GameObject* runnerObject = GameObject::Create("AdsManager");
    auto* runner = runnerObject->AddComponent<Platform::Behaviour>();
    SSTools::ShowMessage("paused game", SSTools::bottom, SSTools::oneSecond);
    SSTools::ShowMessage("runner", SSTools::bottom, SSTools::oneSecond, runner);
    ObjectRef<GameObject> gameTimed(Toasts()[0]);
    ObjectRef<GameObject> realTimed(Toasts()[1]);
    // Set after both toasts are up, so the runner alone decides which of them still runs out.
    Platform::Time::SetTimeScale(0.0f);
    loop.Run(66);
    EXPECT_TRUE(gameTimed) << "game time stands still, so this toast stays";
    EXPECT_FALSE(realTimed);
    // The expectations above do not leave the test when they fail, so the normal scale comes back
    // either way.
    Platform::Time::SetTimeScale(1.0f);
}

}  // namespace
}  // namespace TesselGame::Testing
