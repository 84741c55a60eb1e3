#include "Platform/UI/ScrollRect.h"

#include <gtest/gtest.h>

#include "Platform/UI/Button.h"
#include "UIFixture.h"

namespace Platform::Testing {
namespace {

// A 400 x 400 view at screen (100, 100) onto a 1000 units tall map with a level button on it.
class LevelMap : public UITest {
protected:
    LevelMap() {
        GameObject* view = ImageBox("Viewport", {100, 100}, {400, 400});
        GameObject* map = GameObject::Create("Content", &view->transform());
        content = &RectTransform::Of(*map);
        content->anchorMin = {0.0f, 1.0f};
        content->anchorMax = {1.0f, 1.0f};
        content->pivot = {0.5f, 1.0f};
        content->sizeDelta = {0.0f, 1000.0f};
        content->SetAnchoredPosition({0.0f, 0.0f});
        map->AddComponent<Image>();
        // Near the top of the map: screen (150 .. 250, 400 .. 450) before any scrolling.
        GameObject* level = ImageBox("btn1", {50, 900}, {100, 50}, map);
        level->AddComponent<Button>()->onClick.AddListener([this] { ++clicks; });
        scroll = view->AddComponent<ScrollRect>();
        scroll->content = content;
        Step();
    }

    void Drag(Vector2 from, Vector2 to, int frames) {
        Press(from);
        for (int i = 1; i <= frames; ++i) {
            MoveTo(from + (to - from) * (static_cast<float>(i) / frames));
        }
    }

    float ContentY() { return content->anchoredPosition().y; }

    RectTransform* content;
    ScrollRect* scroll;
    int clicks = 0;
};

TEST_F(LevelMap, DraggingMovesTheMapAndPastAnEdgeItGivesWayThenSpringsBack) {
    scroll->inertia = false;
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);

    Drag({300, 150}, {300, 450}, 3);  // shows the lower part
    Release({300, 450});
    Step();
    EXPECT_NEAR(ContentY(), 300.0f, 1e-3f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5f, 1e-5f);

    Drag({300, 110}, {300, 490}, 2);  // 80 further than is left
    EXPECT_GT(ContentY(), 600.0f);
    EXPECT_LT(ContentY(), 640.0f) << "past the edge the map follows the pointer less";
    Release({300, 490});
    Step(30);
    EXPECT_NEAR(ContentY(), 600.0f, 1e-3f) << "let go, it comes to rest on its edge";

    for (int i = 0; i < 2; ++i) {  // back down, past the top
        Drag({300, 490}, {300, 110}, 4);
        Release({300, 110});
    }
    Step(30);
    EXPECT_NEAR(ContentY(), 0.0f, 1e-3f);
}

TEST_F(LevelMap, AFlungMapGlidesOnAndComesToRestInsideItsEdges) {
    Drag({300, 150}, {300, 310}, 4);
    Release({300, 310});
    float released = ContentY();
    Step(5);
    EXPECT_GT(ContentY(), released);
    EXPECT_EQ(loop.NextStepIn(), std::optional<double>(0.0)) << "gliding, it asks for steps";
    Step(300);
    EXPECT_EQ(scroll->velocity, (Vector2{}));
    EXPECT_EQ(loop.NextStepIn(), std::nullopt) << "at rest, it asks for none";
    EXPECT_GE(ContentY(), -1e-3f);
    EXPECT_LE(ContentY(), 600.0f + 1e-3f);
}

TEST_F(LevelMap, TheWheelGlidesTheMapByItsStepsAndTheEdgesHold) {
    Input::FeedPointerMove({300, 300});
    Input::FeedWheel(-2.0f);  // towards the player: further down the map
    Step(2);
    EXPECT_GT(ContentY(), 0.0f);
    EXPECT_LT(ContentY(), 2.0f * scroll->scrollSensitivity) << "it glides there, not jumps";
    Step(300);
    EXPECT_NEAR(ContentY(), 2.0f * scroll->scrollSensitivity, 0.05f * scroll->scrollSensitivity);
    EXPECT_EQ(scroll->velocity, (Vector2{}));

    Input::FeedWheel(5.0f);
    Step(300);
    EXPECT_NEAR(ContentY(), 0.0f, 1e-3f);

    scroll->inertia = false;
    Input::FeedWheel(-1.0f);
    Step();
    EXPECT_NEAR(ContentY(), scroll->scrollSensitivity, 1e-3f) << "without inertia it jumps";
}

TEST_F(LevelMap, TheNormalizedPositionAndCentringOnAPartMoveTheMapWithinItsEdges) {
    for (float position : {0.0f, 0.25f, 1.0f, -3.0f}) {
        scroll->SetVerticalNormalizedPosition(position);
        EXPECT_NEAR(ContentY(), 600.0f * (1.0f - Clamp01(position)), 1e-3f) << position;
    }

    GameObject* middle = ImageBox("btn5", {450, 500}, {100, 50}, &content->gameObject());
    scroll->CentreOn(RectTransform::Of(*middle));
    // The part's centre, 475 below the map's top, is at the view's middle, 200 below its top.
    EXPECT_NEAR(ContentY(), 475.0f - 200.0f, 1e-3f);
    scroll->CentreOn(RectTransform::Of(*GameObject::Find("btn1")));
    EXPECT_NEAR(ContentY(), 0.0f, 1e-3f) << "the top edge stops it";
}

TEST_F(LevelMap, ATapOnAButtonOfTheMapClicksItAndADragDoesNot) {
    Tap({200, 420});
    EXPECT_EQ(clicks, 1);

    scroll->inertia = false;
    Drag({200, 420}, {200, 445}, 1);
    MoveTo({200, 425});  // the button came along: the pointer is still on it
    Release({200, 425});
    EXPECT_EQ(clicks, 1) << "a press that became a drag must not click";

    // Scrolled just above the view, the button is cut off with the rest of the map.
    content->SetAnchoredPosition({0.0f, 100.0f});
    Tap({200, 520});
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace Platform::Testing
