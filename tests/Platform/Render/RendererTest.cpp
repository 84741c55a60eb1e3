/*
 * Draws frames with an offscreen renderer and checks the pixels read back: position, colour,
 * clips, pass order, skipped frames, texture upload and scrolling. Passes are registered for all
 * renderers, not for one, so a ScopedPass runs in the frames of each renderer until it goes out of
 * scope. Its lambda refers to locals of the test, which therefore have to be declared before it.
 */
#include "Platform/Render/Renderer.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include <unistd.h>

#include "Platform/Base/Log.h"
#include "Platform/Render/Texture.h"
#include "RenderTestSupport.h"

namespace Platform {
namespace {

using Testing::PixelAt;
using Testing::Rgba;
using Testing::ScopedPass;

constexpr int Width = 40;
constexpr int Height = 80;
constexpr Color Blue{0, 0, 1, 1};
constexpr Rgba BlueBytes{0, 0, 255, 255};
constexpr Rgba RedBytes{255, 0, 0, 255};

// Makes a 2x2 picture whose pixels are all the same, so the spot a sample is taken from cannot
// change the colour. Fractions are cut off, not rounded: 0.5 becomes 127.
std::shared_ptr<Texture> Solid(Color color) {
    std::vector<std::uint8_t> pixels;
    for (int i = 0; i < 4; ++i) {
        pixels.insert(
            pixels.end(),
            {static_cast<std::uint8_t>(color.r * 255), static_cast<std::uint8_t>(color.g * 255),
             static_cast<std::uint8_t>(color.b * 255), static_cast<std::uint8_t>(color.a * 255)});
    }
    return Texture::FromPixels(2, 2, pixels, "solid");
}

// Gives each test its own renderer of 40 by 80. At reads the whole frame back for every pixel
// asked, so it shows the latest frame but is costly in a loop.
class OffscreenRenderer : public ::testing::Test {
protected:
    std::unique_ptr<Renderer> renderer = Renderer::CreateOffscreen(Width, Height);
    Rgba At(int x, int y) {
        const std::vector<std::uint8_t> pixels = renderer->ReadPixels();
        return PixelAt(pixels, Width, Height, x, y);
    }
};

TEST_F(OffscreenRenderer, CaptureIsAPngOfTheScreenWithTheOriginAtTheLowerLeft) {
    const std::shared_ptr<Texture> red = Solid({1, 0, 0, 1});
    ScopedPass pass(Renderer::WorldPassOrder, [&](Renderer& r) {
        r.DrawQuad(red, Rect{10, 20, 10, 10}, {1, 1, 1, 1});
    });
    ASSERT_TRUE(renderer->DrawFrame(Blue));

    // The process id keeps test programs that run at the same time from writing the same file.
    const auto file = std::filesystem::temp_directory_path() /
                      ("tessel-capture-" + std::to_string(getpid()) + ".png");
    ASSERT_TRUE(renderer->SavePng(file.string()));
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    EXPECT_EQ(rgba->w, Width);
    EXPECT_EQ(rgba->h, Height);
    // PixelAt takes rows with no gap between them; SDL's pitch for 40 pixels of four bytes is 160,
    // so there is none. The copy must be made before the surface is freed.
    const std::vector<std::uint8_t> pixels(
        static_cast<std::uint8_t*>(rgba->pixels),
        static_cast<std::uint8_t*>(rgba->pixels) + rgba->pitch * rgba->h);
    SDL_FreeSurface(rgba);
    std::filesystem::remove(file);

    // The quad covers y 20 to 30 from the bottom. In a capture stored upside down it would be at
    // 50 to 60 and this pixel would be blue.
    EXPECT_EQ(PixelAt(pixels, Width, Height, 15, 25), RedBytes);
    EXPECT_EQ(PixelAt(pixels, Width, Height, 15, 15), BlueBytes) << "below the quad";
    EXPECT_EQ(PixelAt(pixels, Width, Height, 15, 35), BlueBytes) << "above the quad";
    EXPECT_EQ(PixelAt(pixels, Width, Height, 5, 25), BlueBytes) << "left of the quad";
}

TEST_F(OffscreenRenderer, TintGreyModeAndUntexturedTrianglesColourThePixels) {
    const std::shared_ptr<Texture> white = Solid({1, 1, 1, 1});
    const std::shared_ptr<Texture> red = Solid({1, 0, 0, 1});
    ScopedPass pass(Renderer::WorldPassOrder, [&](Renderer& r) {
        r.DrawQuad(white, Rect{0, 0, 10, 10}, {0, 1, 0, 1});
        // Red weighs about 0.3 in the grey, hence 76 of 255 below; a plain average of the three
        // channels would give 85.
        r.DrawQuad(red, Rect{10, 0, 10, 10}, {1, 1, 1, 1}, {0, 0, 1, 1},
                   DrawState{BlendMode::Alpha, ColorMode::Grey});
        const Vertex triangle[3] = {
            {{20, 0}, {1, 1, 0, 1}, {}}, {{40, 0}, {1, 1, 0, 1}, {}}, {{20, 20}, {1, 1, 0, 1}, {}}};
        const int indices[3] = {0, 1, 2};
        // With no texture the vertex colour is used by itself. Pixel (24, 4) lies inside: the
        // slanted side runs from (40, 0) to (20, 20).
        r.DrawTriangles(nullptr, triangle, indices);
        r.DrawQuad(white, Rect{0, 40, 10, 10}, {1, 0, 0, 0.5f});
    });
    renderer->DrawFrame(Blue);
    EXPECT_EQ(At(5, 5), (Rgba{0, 255, 0, 255}));
    EXPECT_EQ(At(15, 5), (Rgba{76, 76, 76, 255})) << "red seen through the grey material";
    EXPECT_EQ(At(24, 4), (Rgba{255, 255, 0, 255}));
    const Rgba half = At(5, 45);
    EXPECT_NEAR(half.r, 128, 2) << "half-transparent red over blue";
    EXPECT_NEAR(half.b, 127, 2);
}

TEST_F(OffscreenRenderer, ClipRectsNestAndEndWithTheirPass) {
    const std::shared_ptr<Texture> red = Solid({1, 0, 0, 1});
    ScopedPass clipped(Renderer::WorldPassOrder, [&](Renderer& r) {
        r.PushClipRect({0, 0, 20, 80});
        r.PushClipRect({10, 0, 30, 40});  // leaves x 10..20, y 0..40
        r.DrawQuad(red, Rect{0, 0, 40, 80}, {1, 1, 1, 1});
        r.PopClipRect();
        // If an empty clip counted as no clip, the next quad would turn (5, 20) red, one of the
        // pixels checked below.
        r.PushClipRect({30, 70, 0, 0});  // nothing at all
        r.DrawQuad(red, Rect{0, 0, 40, 80}, {1, 1, 1, 1});
    });
    // The pass above ends with two clips still pushed, and this quad lies outside both.
    ScopedPass unclipped(Renderer::CanvasPassOrder, [&](Renderer& r) {
        r.DrawQuad(red, Rect{35, 75, 5, 5}, {1, 1, 1, 1});
    });
    renderer->DrawFrame(Blue);
    EXPECT_EQ(At(15, 20), RedBytes);
    EXPECT_EQ(At(5, 20), BlueBytes);
    EXPECT_EQ(At(25, 20), BlueBytes);
    EXPECT_EQ(At(15, 50), BlueBytes);
    EXPECT_EQ(At(37, 77), RedBytes) << "a later pass starts without the clip";
}

TEST_F(OffscreenRenderer, PassesDrawInOrderAndAFailingPassDoesNotStopTheOthers) {
    const std::shared_ptr<Texture> white = Solid({1, 1, 1, 1});
    // Registered before the world pass but drawn after it: the order number decides, so green ends
    // on top.
    ScopedPass canvas(Renderer::CanvasPassOrder, [&](Renderer& r) {
        r.DrawQuad(white, Rect{0, 0, 40, 80}, {0, 1, 0, 1});
    });
    ScopedPass world(Renderer::WorldPassOrder, [&](Renderer& r) {
        r.DrawQuad(white, Rect{0, 0, 40, 80}, {1, 0, 0, 1});
    });
    ScopedPass failing(Renderer::WorldPassOrder + 1,
                       [](Renderer&) { throw std::runtime_error("missing resource: Images/X"); });
    LogCapture log;
    renderer->DrawFrame(Blue);
    EXPECT_EQ(At(20, 40), (Rgba{0, 255, 0, 255}));
    EXPECT_TRUE(log.Contains("exception in render pass of renderer: missing resource: Images/X"));
}

TEST_F(OffscreenRenderer, AnUnchangedFrameIsNotDrawnAgain) {
    const std::shared_ptr<Texture> white = Solid({1, 1, 1, 1});
    float x = 0;
    ScopedPass pass(Renderer::WorldPassOrder, [&](Renderer& r) {
        r.DrawQuad(white, Rect{x, 0, 10, 10}, {1, 1, 1, 1});
    });
    // DrawFrame answers whether it drew. The passes have to run even for a frame that is then
    // skipped, since only their output shows that x has changed.
    EXPECT_TRUE(renderer->DrawFrame(Blue));
    EXPECT_FALSE(renderer->DrawFrame(Blue));
    x = 5;
    EXPECT_TRUE(renderer->DrawFrame(Blue));
    EXPECT_EQ(At(12, 5), (Rgba{255, 255, 255, 255})) << "the moved quad was drawn";
    // Nothing has changed since the last frame, so without this the next call would answer false.
    renderer->Invalidate();
    EXPECT_TRUE(renderer->DrawFrame(Blue));
    EXPECT_TRUE(renderer->DrawFrame(Color{0, 0, 0, 1})) << "another clear colour";
}

TEST_F(OffscreenRenderer, TexturesSurviveTheirRendererAndUploadToTheNextOne) {
    const std::shared_ptr<Texture> red = Solid({1, 0, 0, 1});
    ScopedPass pass(Renderer::WorldPassOrder, [&](Renderer& r) {
        r.DrawQuad(red, Rect{0, 0, 40, 80}, {1, 1, 1, 1});
    });
    renderer->DrawFrame(Blue);
    // The new renderer is made before the assignment destroys the old one. The picture has been
    // drawn by the old one already and must still reach the new one.
    renderer = Renderer::CreateOffscreen(Width, Height);
    renderer->DrawFrame(Blue);
    EXPECT_EQ(At(20, 40), RedBytes);
}

TEST(Renderer, BadTriangleIndicesAreRefusedNotRead) {
    auto renderer = Renderer::CreateOffscreen(4, 4);
    const Vertex vertices[3] = {};
    const int indices[3] = {0, 1, 3};
    bool threw = false;
    ScopedPass pass(Renderer::WorldPassOrder, [&](Renderer& r) {
        // Caught inside the pass because DrawFrame logs what a pass throws and goes on, so the
        // test would never see it.
        try {
            r.DrawTriangles(nullptr, vertices, indices);
        } catch (const std::out_of_range&) {
            threw = true;
        }
    });
    renderer->DrawFrame();
    EXPECT_TRUE(threw);
}

// A segment of a scrolled map: a picture much larger than the phone's screen, reaching past
// both its sides and far above it. Every part of it must land where it belongs.
TEST(Renderer, APictureFarLargerThanTheScreenLandsWhereItBelongs) {
    constexpr int ScreenWidth = 1080;
    constexpr int ScreenHeight = 2340;
    // Eight columns: red and blue in turn, 80 pixels each.
    std::vector<std::uint8_t> stripes;
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 640; ++x) {
            const bool red = (x / 80) % 2 == 0;
            stripes.insert(stripes.end(), {static_cast<std::uint8_t>(red ? 255 : 0), 0,
                                           static_cast<std::uint8_t>(red ? 0 : 255), 255});
        }
    }
    const auto picture = Texture::FromPixels(640, 8, stripes, "stripes");
    auto renderer = Renderer::CreateOffscreen(ScreenWidth, ScreenHeight);
    // 1414 pixels wide from x = -167: the stripe edges fall every 176.75 pixels from there.
    const Rect place{-167.0f, -500.0f, 1414.0f, 2826.0f};
    ScopedPass pass(Renderer::WorldPassOrder, [&](Renderer& r) {
        r.PushClipRect({0.0f, 0.0f, ScreenWidth, ScreenHeight});
        r.DrawQuad(picture, place, {1, 1, 1, 1});
        r.PopClipRect();
    });
    renderer->DrawFrame();
    const std::vector<std::uint8_t> pixels = renderer->ReadPixels();
    for (int row : {100, 900, 1500, 2300}) {
        // Stripes 0 and 7 are left out because their middles lie off the screen, near x -79 and
        // 1159. Stripe 1 has its middle at -167 + 176.75 * 1.5, about 98.
        for (int stripe = 1; stripe < 7; ++stripe) {
            const float middle = place.x + 176.75f * (stripe + 0.5f);
            const Rgba expected = stripe % 2 == 0 ? RedBytes : BlueBytes;
            EXPECT_EQ(PixelAt(pixels, ScreenWidth, ScreenHeight, static_cast<int>(middle), row),
                      expected)
                << "stripe " << stripe << " on row " << row;
        }
    }
}

// A picture of many colours, so that a part drawn in the wrong place shows.
std::shared_ptr<Texture> Checkered() {
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            // Red rises with the column and green with the row, up to 240, so no two pixels are
            // alike; blue jumps between neighbours, which makes a shift by one pixel plain.
            pixels.insert(pixels.end(),
                          {static_cast<std::uint8_t>(x * 16), static_cast<std::uint8_t>(y * 16),
                           static_cast<std::uint8_t>((x + y) % 2 == 0 ? 255 : 40), 255});
        }
    }
    return Texture::FromPixels(16, 16, pixels, "checkered");
}

TEST(Renderer, AScrolledLayerShowsWhatAWholeFrameWouldDraw) {
    constexpr int ScreenWidth = 120;
    constexpr int ScreenHeight = 200;
    const std::shared_ptr<Texture> picture = Checkered();
    const std::shared_ptr<Texture> white = Solid({1, 1, 1, 1});
    // A view between a header and a footer; under it and over it, pictures that stay put.
    float scrolled = 0;
    ScopedPass pass(Renderer::WorldPassOrder, [&](Renderer& r) {
        r.DrawQuad(white, Rect{10, 60, 30, 30}, {0, 1, 0, 1});
        r.PushClipRect({0, 30, ScreenWidth, 140});
        r.PushScrollLayer({0, scrolled});
        r.DrawQuad(picture, Rect{-10.3f, scrolled - 400.6f, 140, 700}, {1, 1, 1, 1});
        for (int i = 0; i < 8; ++i) {
            r.DrawQuad(white, Rect{20.5f + i * 9, scrolled - 300 + i * 70.25f, 25, 25},
                       {1, 0.5f, 0, 0.6f});
        }
        r.PopScrollLayer();
        r.PopClipRect();
        // Half of this lies over the view, which ends at y 170, and half above it. Pixels moved
        // along with the layer must not carry its blue with them.
        r.DrawQuad(white, Rect{70, 150, 40, 40}, {0, 0, 1, 0.5f});
        r.DrawQuad(white, Rect{0, 0, ScreenWidth, 30}, {0.2f, 0.2f, 0.2f, 1});
    });
    auto kept = Renderer::CreateOffscreen(ScreenWidth, ScreenHeight);
    bool movedPixels = false;
    // Whole pixels and parts of them, both ways, past the view's height and back.
    for (const float to : {0.0f, 7.0f, 20.4f, 21.0f, 3.0f, 150.0f, 162.5f, 0.0f}) {
        // From 3 to 150 is 147 pixels, more than the view's 140, so nothing that was on show can
        // be kept.
        scrolled = to;
        kept->DrawFrame(Blue);
        // Half the screen is 12000 pixels while the view alone has 120 * 140 = 16800, so a frame
        // that drew the whole view again does not count. One frame below the limit is enough.
        movedPixels = movedPixels || kept->LastDamage().Area() < ScreenWidth * ScreenHeight / 2;
        // A new renderer has no earlier frame to reuse, so it gives the picture to compare with.
        auto whole = Renderer::CreateOffscreen(ScreenWidth, ScreenHeight);
        whole->DrawFrame(Blue);
        EXPECT_TRUE(kept->ReadPixels() == whole->ReadPixels()) << "scrolled to " << to;
    }
    // Without this check a renderer that drew everything again each time would pass.
    EXPECT_TRUE(movedPixels) << "the scrolls moved the pixels on show instead of drawing them";
}

}  // namespace
}  // namespace Platform
