#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "Image.h"

namespace TesselCook {
namespace {

double CoveredArea(const Image& image) {
    double area = 0.0;
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            area += image.At(x, y).a;
        }
    }
    return area;
}

struct AreaCase {
    const char* name;
    Shape shape;
    double area;
};

// Smooth edges must neither lose nor add coverage, and a shape's bounds must hold all of it
// (a turned box whose bounds were not turned would lose its corners).
TEST(ImageFill, CoversTheShapesArea) {
    const float pi = std::numbers::pi_v<float>;
    const AreaCase cases[] = {
        {"circle", Circle({32, 32}, 20), pi * 400},
        {"rounded box", RoundedBox({32, 32}, 20, 12, 6), 40 * 24 - (4 - pi) * 36},
        {"turned box", Turned(RoundedBox({32, 32}, 22, 8, 0), {32, 32}, 30), 44 * 16},
        {"triangle", Polygon({{8, 8}, {56, 8}, {8, 40}}), 48 * 32 / 2.0},
        {"moved ring", Moved(Outline(Circle({24, 24}, 14), 4), {8, 8}), pi * (256 - 144)},
        {"scaled circle", Scaled(Circle({32, 32}, 10), {32, 32}, 2), pi * 400},
        {"box without circle", Difference(RoundedBox({32, 32}, 20, 20, 0), Circle({32, 32}, 10)),
         1600 - pi * 100},
    };
    for (const AreaCase& c : cases) {
        Image image(64, 64);
        image.Fill(c.shape, Solid(Hex(0x336699)));
        EXPECT_NEAR(CoveredArea(image), c.area, c.area * 0.01) << c.name;
    }
}

TEST(ImageFill, PaintsInsideFullyAndLeavesOutsideAlone) {
    Image image(32, 32);
    image.Fill(Circle({16.5f, 16.5f}, 8), Solid(Hex(0xFF8000)));
    EXPECT_EQ(image.At(16, 16), Hex(0xFF8000));
    EXPECT_EQ(image.At(2, 2).a, 0.0f);
    // The centre of pixel (24, 16) lies on the edge: half covered, in the shape's own colour.
    EXPECT_NEAR(image.At(24, 16).a, 0.5f, 0.01f);
    EXPECT_NEAR(image.At(24, 16).g, Hex(0xFF8000).g, 1e-5f);
}

// Averaging must weigh colours by their alpha, or transparent pixels darken the edges.
TEST(ImageResize, KeepsTheColourOfHalfTransparentEdges) {
    Image image(4, 4);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 2; ++x) {
            image.Set(x, y, Hex(0xFF0000));
        }
    }
    const Colour average = Image(image.Resized(1, 1)).At(0, 0);
    EXPECT_NEAR(average.r, 1.0f, 1e-5f);
    EXPECT_NEAR(average.g, 0.0f, 1e-5f);
    EXPECT_NEAR(average.a, 0.5f, 1e-5f);
}

TEST(ImageTrim, CutsToTheVisiblePixels) {
    Image image(20, 10);
    image.Set(3, 2, Hex(0xFFFFFF));
    image.Set(7, 5, Hex(0xFFFFFF));
    const Image trimmed = image.Trimmed();
    EXPECT_EQ(trimmed.Width(), 5);
    EXPECT_EQ(trimmed.Height(), 4);
    EXPECT_EQ(trimmed.At(0, 0), Hex(0xFFFFFF));
    EXPECT_EQ(Image(8, 8).Trimmed().Width(), 0);
}

}  // namespace
}  // namespace TesselCook
