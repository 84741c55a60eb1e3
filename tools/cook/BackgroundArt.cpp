/*
 * Paints the three full-screen backgrounds from one recipe: a vertical gradient, then large
 * lights, paw prints and small dots scattered over it. A Scene supplies the colours and the seed,
 * so the screens share a style but not a layout. All loops draw from a single Scatter in turn, so
 * adding or removing one Next call shifts everything placed after it.
 */
#include "BackgroundArt.h"

#include <cstdint>

#include "Painting.h"
#include "Scatter.h"

namespace TesselCook {

namespace {

constexpr int Width = 540;
constexpr int Height = 1170;

struct Scene {
    Colour top;
    Colour bottom;
    Colour glow;
    std::uint32_t seed;
};

Image Background(const Scene& scene) {
    Image picture(Width, Height);
    const DesignFrame f{1.0f};
    // Half the width and height around the centre, with no corner radius, covers the whole
    // picture.
    picture.Fill(f.Box(Width / 2.0f, Height / 2.0f, Width / 2.0f, Height / 2.0f, 0),
                 Vertical(f, 0, scene.top, Height, scene.bottom));
    Scatter scatter(scene.seed);
    // Large soft lights far behind.
    for (int i = 0; i < 9; ++i) {
        const Point at = f.At(scatter.Next(0, Width), scatter.Next(0, Height));
        const float radius = scatter.Next(60, 150);
        picture.Fill(Circle(at, radius), Solid(WithAlpha(scene.glow, scatter.Next(0.06f, 0.14f))),
                     radius * 0.6f);
    }
    // Faint paw prints wandering up the screen.
    for (int i = 0; i < 22; ++i) {
        const Point at = f.At(scatter.Next(20, Width - 20), scatter.Next(20, Height - 20));
        const float size = scatter.Next(26, 44);
        // Each print is turned about its own position, so the angle does not move it.
        picture.Fill(Turned(Paw(at, size), at, scatter.Next(-40, 40)),
                     Solid(Hex(0xFFFFFF, scatter.Next(0.08f, 0.16f))), 1.5f);
    }
    for (int i = 0; i < 40; ++i) {
        const Point at = f.At(scatter.Next(0, Width), scatter.Next(0, Height));
        picture.Fill(Circle(at, scatter.Next(2, 5)),
                     Solid(Hex(0xFFFFFF, scatter.Next(0.2f, 0.45f))), 2.0f);
    }
    return picture;
}

}  // namespace

void CookBackgrounds(CookOutput& output) {
    // The red of Game climbs 56 steps, 0x9E to 0xD6, over 1170 rows; undithered 8-bit output would
    // show bands about 21 rows tall.
    constexpr bool dither = true;
    output.Picture("Images/UI/Backgrounds/Game",
                   Background({Hex(0x9EE0F2), Hex(0xD6F5E2), Hex(0xFFFFFF), 0x5EED1u}), dither);
    output.Picture("Images/UI/Backgrounds/Home",
                   Background({Hex(0xFFD9A8), Hex(0xFFA3BE), Hex(0xFFFFFF), 0xC0FFEEu}), dither);
    output.Picture("Images/UI/Backgrounds/Map",
                   Background({Hex(0xC4F2C9), Hex(0x86D9AC), Hex(0xFFFDE0), 0xB0A4Du}), dither);
}

}  // namespace TesselCook
