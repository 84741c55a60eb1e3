/*
 * Checks how anchors, pivot, offset and size turn into rectangles. The table cases use the static
 * layout functions with a fixed parent and need no scene. The UITest cases lay out real objects on
 * a canvas and compare world corners while the screen size and camera change, and also when a
 * position is written straight to the transform.
 */
#include "Platform/UI/RectTransform.h"

#include <gtest/gtest.h>

#include <cmath>

#include "UIFixture.h"

namespace Platform::Testing {
namespace {

// The five vectors are the layout input, with the anchors as shares of the parent and the rest in
// units.
struct LayoutCase {
    const char* what;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect inParent;  // the rectangle in a parent of 400 x 300 whose pivot is its lower left
};

void PrintTo(const LayoutCase& c, std::ostream* out) {
    *out << c.what;
}

class RectLayout : public testing::TestWithParam<LayoutCase> {};

TEST_P(RectLayout, PlacesTheRectangleInItsParent) {
    const LayoutCase& c = GetParam();
    Rect parent{0.0f, 0.0f, 400.0f, 300.0f};
    // The local rectangle is measured from the pivot, so it must be moved to where the pivot sits
    // in the parent. For the top bar it is (-200, -80, 400, 80) and the pivot lands on (200, 300),
    // which gives (0, 220, 400, 80).
    Rect local = RectTransform::LocalRect({parent.width, parent.height}, c.anchorMin, c.anchorMax,
                                          c.pivot, c.sizeDelta);
    Vector2 pivotAt = RectTransform::AnchorReference(parent, c.anchorMin, c.anchorMax, c.pivot) +
                      c.anchoredPosition;
    Rect placed{pivotAt.x + local.x, pivotAt.y + local.y, local.width, local.height};
    EXPECT_EQ(placed, c.inParent) << c.what;
}

// With stretched anchors sizeDelta is added to the parent's size: 400 - 40 = 360 and 300 - 20 =
// 280. The pivot then sits at (210, 150), and half the size back from it is (30, 10).
INSTANTIATE_TEST_SUITE_P(
    Cases, RectLayout,
    testing::Values(LayoutCase{"centred point anchor",
                               {.5f, .5f},
                               {.5f, .5f},
                               {.5f, .5f},
                               {0, 0},
                               {100, 50},
                               {150, 125, 100, 50}},
                    LayoutCase{
                        "top bar", {0, 1}, {1, 1}, {.5f, 1}, {0, 0}, {0, 80}, {0, 220, 400, 80}},
                    LayoutCase{"stretched with margins",
                               {0, 0},
                               {1, 1},
                               {.5f, .5f},
                               {10, 0},
                               {-40, -20},
                               {30, 10, 360, 280}},
                    LayoutCase{"bottom right corner, pivot at its own corner",
                               {1, 0},
                               {1, 0},
                               {1, 0},
                               {-5, 5},
                               {60, 40},
                               {335, 5, 60, 40}},
                    LayoutCase{"toast 100 units below the top",
                               {.5f, 1},
                               {.5f, 1},
                               {.5f, .5f},
                               {.5f, -100},
                               {200, 60},
                               {100.5f, 170, 200, 60}}));

TEST_F(UITest, WorldCornersFollowTheScreenAndTheCamera) {
    GameObject* header = GameObject::Create("TopBar", &canvasObject->transform());
    RectTransform& bar = RectTransform::Of(*header);
    bar.anchorMin = {0.0f, 1.0f};
    bar.anchorMax = {1.0f, 1.0f};
    bar.pivot = {0.5f, 1.0f};
    bar.sizeDelta = {0.0f, 200.0f};
    bar.SetAnchoredPosition({0.0f, 0.0f});

    struct Case {
        int width, height;
        Vector3 cameraAt;
    };
    // The canvas scale is 1 for the first size, about 1.104 for the taller one and 2/3 for the
    // smallest, so the bar is 200, about 221 and about 133 pixels high. The last case also moves
    // the camera off the origin.
    for (Case c : {Case{1080, 1920, {0, 0, -10}}, Case{1080, 2340, {0, 0, -10}},
                   Case{720, 1280, {3, -2, -10}}}) {
        Screen::SetSize(c.width, c.height);
        camera->transform().localPosition = c.cameraAt;
        // World units per screen pixel: the orthographic size is half the view's height, so twice
        // that is spread over the screen's height.
        float toWorld = 2.0f * camera->orthographicSize / static_cast<float>(c.height);
        float halfWidth = 0.5f * static_cast<float>(c.width) * toWorld;
        float top = c.cameraAt.y + camera->orthographicSize;
        // 200 canvas units of a canvas that keeps 1080 x 1920 balanced between the sides.
        float barHeight = 200.0f * canvas->scaleFactor() * toWorld;

        auto corners = bar.GetWorldCorners();
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        EXPECT_NEAR(corners[0].x, c.cameraAt.x - halfWidth, 1e-4f);  // lower left
        EXPECT_NEAR(corners[0].y, top - barHeight, 1e-4f);
        EXPECT_NEAR(corners[1].y, top, 1e-4f);                       // upper left
        EXPECT_NEAR(corners[2].x, c.cameraAt.x + halfWidth, 1e-4f);  // upper right
        EXPECT_NEAR(corners[3].y, corners[0].y, 1e-4f);              // lower right
        // The lossy scale is the size of one canvas unit in the world, so it joins both
        // conversions: canvas to pixels, then pixels to world.
        EXPECT_NEAR(header->transform().lossyScale().x, canvas->scaleFactor() * toWorld, 1e-6f);
    }
    // Both sides grow by 4/3 here, so the square root of their product is 4/3 as well.
    Screen::SetSize(1440, 2560);
    EXPECT_NEAR(canvas->scaleFactor(), std::sqrt(1440.0f / 1080.0f * 2560.0f / 1920.0f), 1e-5f);
}

TEST_F(UITest, APositionSetOnTheTransformStaysWhereItWasPut) {
    GameObject* container = Box("LevelBtns", {100, 100}, {600, 1200});
    GameObject* button = GameObject::Create("btn23", &container->transform());
    RectTransform& rect = RectTransform::Of(*button);
    rect.sizeDelta = {120, 120};
    rect.GetWorldCorners();  // laid out at its anchors first, as a copied template is
    // Written to the transform and not through SetAnchoredPosition, so the layout has to take it
    // over as the new anchored position.
    button->transform().localPosition = {0.0f, -468.0f, 0.0f};

    // Laid out again (drawing does this every frame): the position must not snap back.
    rect.GetWorldCorners();
    auto corners = rect.GetWorldCorners();
    EXPECT_EQ(button->transform().localPosition, (Vector3{0.0f, -468.0f, 0.0f}));
    // The button's anchors are at the container's centre, (300, 600) from its lower left, so local
    // (0, -468) becomes (0 - 300, -468 - 600).
    EXPECT_EQ(rect.anchoredPosition(), (Vector2{-300.0f, -1068.0f}));
    // The container's pivot, its lower left, sits 100 units inside the screen's lower left;
    // the button's position is measured from there.
    EXPECT_NEAR(corners[0].x, (-540 + 100 + 0 - 60) / 100.0f, 1e-4f);
    // The 60 is half the button's size, taken off because its pivot is in its centre; 100 pixels
    // make one world unit at this screen size.
    EXPECT_NEAR(corners[0].y, (-960 + 100 - 468 - 60) / 100.0f, 1e-4f);

    // A bar anchored to the top keeps its distance from the top when the screen grows.
    GameObject* bar = Box("Bar", {0, 0}, {1080, 100});
    RectTransform& barRect = RectTransform::Of(*bar);
    // Both anchors on the parent's top left make the offset a distance from the top edge, whatever
    // the parent's height.
    barRect.anchorMin = barRect.anchorMax = {0.0f, 1.0f};
    barRect.pivot = {0.0f, 1.0f};
    barRect.SetAnchoredPosition({0.0f, -20.0f});
    // Only the height grows, from 1920 to 2160, so the scale becomes the square root of 1.125,
    // about 1.061, and the 20 unit gap about 21.2 pixels.
    Screen::SetSize(1080, 2160);
    float top = barRect.GetWorldCorners()[1].y;
    EXPECT_NEAR(top,
                camera->orthographicSize -
                    20.0f * canvas->scaleFactor() * (2.0f * camera->orthographicSize / 2160.0f),
                1e-4f);
}

}  // namespace
}  // namespace Platform::Testing
