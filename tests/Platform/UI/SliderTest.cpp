/*
 * Checks that a slider keeps its value within its limits and that the pointer drives both the
 * value and the fill. The table sets values directly from code, while the drag test sends pointer
 * events through the fixture and records what the change listener hears.
 */
#include "Platform/UI/Slider.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "UIFixture.h"

namespace Platform::Testing {
namespace {

struct ClampCase {
    float minValue, maxValue;
    bool wholeNumbers;
    float set;
    float expected;
};

class SliderClamping : public UITest, public testing::WithParamInterface<ClampCase> {};

TEST_P(SliderClamping, KeepsTheValueInItsRange) {
    const ClampCase& c = GetParam();
    auto* slider = Box("Slider", {0, 0}, {400, 40})->AddComponent<Slider>();
    slider->minValue = c.minValue;
    slider->maxValue = c.maxValue;
    slider->wholeNumbers = c.wholeNumbers;
    slider->SetValue(c.set);
    EXPECT_EQ(slider->value(), c.expected);
}

// NAN ends at the minimum. With the limits the wrong way round the minimum wins: 9 in the range 5
// to 2 gives 5.
INSTANTIATE_TEST_SUITE_P(
    Cases, SliderClamping,
    testing::Values(ClampCase{0, 1, false, 0.25f, 0.25f}, ClampCase{0, 1, false, -3, 0},
                    ClampCase{0, 1, false, 7, 1}, ClampCase{0, 1, true, 0.6f, 1},
                    ClampCase{0, 1, true, 0.4f, 0}, ClampCase{0, 1, false, NAN, 0},
                    ClampCase{0, 1, false, INFINITY, 1}, ClampCase{5, 2, false, 9, 5}));

TEST_F(UITest, DraggingAlongASliderSetsItsValueAndMovesItsFill) {
    GameObject* sliderObject = ImageBox("BgmSlider", {100, 100}, {400, 60});
    GameObject* fill = Box("Fill", {0, 0}, {0, 0}, sliderObject);
    RectTransform& fillRect = RectTransform::Of(*fill);
    // The box has no size of its own, so its width comes from the anchors alone, and the slider
    // moves anchorMax.x with its value.
    fillRect.anchorMax = {0.0f, 1.0f};
    auto* slider = sliderObject->AddComponent<Slider>();
    slider->fillRect = &fillRect;
    slider->wholeNumbers = true;
    std::vector<float> seen;
    slider->onValueChanged.AddListener([&](float v) { seen.push_back(v); });
    Step();

    Press({150, 130});  // an eighth along: rounds to 0, no change
    MoveTo({420, 130});
    MoveTo({700, 130});  // past the end
    Release({700, 130});
    EXPECT_EQ(slider->value(), 1.0f);
    // At 420 the pointer is 320 of 400 along, 0.8, which rounds to 1 and is reported. At 700 the
    // value is held at 1, so nothing more is reported.
    EXPECT_EQ(seen, std::vector<float>{1.0f});
    EXPECT_EQ(fillRect.anchorMax.x, 1.0f);

    slider->wholeNumbers = false;
    Press({200, 130});
    Release({200, 130});
    EXPECT_NEAR(slider->value(), 0.25f, 1e-5f);
    EXPECT_NEAR(fillRect.anchorMax.x, 0.25f, 1e-5f);
    // Opposite corners: a quarter of 400 pixels is 100 pixels, one world unit under the fixture's
    // camera.
    EXPECT_NEAR(fillRect.GetWorldCorners()[2].x - fillRect.GetWorldCorners()[0].x, 1.0f, 1e-4f);
}

}  // namespace
}  // namespace Platform::Testing
