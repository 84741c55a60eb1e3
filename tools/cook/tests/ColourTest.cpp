/*
 * Checks hue shifts and the HSL conversion on single colours, then fur recolouring on tiny images
 * where each pixel stands for one part of an animal. Computed colours are compared within a
 * tolerance, while pixels the recolouring must skip are compared exactly.
 */
#include <gtest/gtest.h>

#include "Colour.h"
#include "FurRecolour.h"
#include "Image.h"

namespace TesselCook {
namespace {

// The tolerance absorbs float rounding yet is far below one 8-bit step, about 0.004.
void ExpectSameColour(Colour actual, Colour expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-4f);
    EXPECT_NEAR(actual.g, expected.g, 1e-4f);
    EXPECT_NEAR(actual.b, expected.b, 1e-4f);
    EXPECT_NEAR(actual.a, expected.a, 1e-4f);
}

TEST(ShiftHue, TurnsRoundTheColourWheel) {
    ExpectSameColour(ShiftHue(Hex(0xFF0000), 120), Hex(0x00FF00));
    // A negative turn has to wrap: red at 0 goes to 240, which is blue.
    ExpectSameColour(ShiftHue(Hex(0xFF0000), -120), Hex(0x0000FF));
    ExpectSameColour(ShiftHue(Hex(0x336699, 0.5f), 360), Hex(0x336699, 0.5f));
    ExpectSameColour(ShiftHue(Hex(0x808080), 90), Hex(0x808080));
}

// White and black are included because the usual saturation formula would divide by zero at both
// ends of lightness.
TEST(Hsl, RoundTripsEverySextantOfTheWheel) {
    for (std::uint32_t rgb :
         {0xE53935u, 0xFFB300u, 0x7CB342u, 0x00ACC1u, 0x3949ABu, 0x8E24AAu, 0xFFFFFFu, 0x000000u}) {
        ExpectSameColour(FromHsl(ToHsl(Hex(rgb))), Hex(rgb));
    }
}

// An orange cat made blue: its fur takes the new hue and lightness, its dark eyes and its pink
// inner ears do not change at all.
TEST(FurRecolour, MovesOnlyTheFur) {
    const Colour fur = Hex(0xFFB300);
    const Colour stripe = Hex(0xE08A00);
    const Colour eye = Hex(0x202020);
    const Colour innerEar = Hex(0xF48FB1);
    Image cat(4, 1);
    cat.Set(0, 0, fur);
    cat.Set(1, 0, stripe);
    cat.Set(2, 0, eye);
    cat.Set(3, 0, innerEar);
    // Fur and stripe have hues near 42 and 37, between 15 and 62. The inner ear is near 340, and
    // the eye is a grey without a hue.
    const FurRecolour blue{FurRecolour::Fur::OfHue, 15, 62, {210, 0.8f, 0.45f}};
    blue.Apply(cat);

    const Hsl newFur = ToHsl(cat.At(0, 0));
    const Hsl newStripe = ToHsl(cat.At(1, 0));
    EXPECT_NEAR(newFur.h, 210, 8);
    EXPECT_NEAR(newStripe.h, 210, 8);
    EXPECT_LT(newStripe.l, newFur.l) << "stripes stay darker than the fur";
    EXPECT_EQ(cat.At(2, 0), eye);
    EXPECT_EQ(cat.At(3, 0), innerEar);
}

TEST(FurRecolour, TintsPaleFurButNotDarkDetails) {
    Image rabbit(2, 1);
    rabbit.Set(0, 0, Hex(0xE0E0E0));
    rabbit.Set(1, 0, Hex(0x303030));
    // Both pixels are grey, so only lightness, about 0.88 against 0.19, can tell fur from detail.
    FurRecolour{FurRecolour::Fur::Pale, 0, 0, {334, 0.85f, 0.8f}}.Apply(rabbit);
    const Hsl fur = ToHsl(rabbit.At(0, 0));
    EXPECT_NEAR(fur.h, 334, 2);
    EXPECT_NEAR(fur.l, 0.8f, 0.02f);
    EXPECT_EQ(rabbit.At(1, 0), Hex(0x303030));
}

}  // namespace
}  // namespace TesselCook
