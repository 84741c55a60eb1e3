/*
 * Drives a DesktopWindow on SDL's dummy video driver and checks its input, its pauses and its
 * drawing. Input tests push raw SDL events, let the fixture run the window's loop and read what a
 * probe component saw in each step. Drawing tests register a pass and read pixels or the damaged
 * area back from the renderer. Two coordinate systems meet here: mouse events and read-back pixels
 * count from the window's top left, screen positions and drawn rectangles from the lower left. The
 * last tests are plain arithmetic on window sizes.
 */
#include "Platform/App/DesktopWindow.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "Platform/Base/Clock.h"
#include "Platform/Core/Behaviour.h"
#include "Platform/Core/FrameLoop.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/HostMessages.h"
#include "Platform/Core/Input.h"
#include "Platform/Core/Screen.h"
#include "Platform/Core/Time.h"
#include "Platform/Render/RenderTestSupport.h"
#include "Platform/Render/Screenshot.h"
#include "Platform/Render/Texture.h"

namespace Platform {
namespace {

// What one Update saw. deltaTime is the game's step and wallClock the monotonic clock; the focus
// test needs both to tell a pause from a long step.
struct PointerFrame {
    bool down, held, up;
    Vector2 position;
    float wheel;
    float deltaTime;
    double wallClock;
};

// Appends one record per Update, so the length of the vector is the number of steps the loop ran.
// The vector belongs to the fixture and must be set before the first step.
class PointerProbe : public Behaviour {
public:
    std::vector<PointerFrame>* frames = nullptr;
    void Update() override {
        frames->push_back({Input::GetMouseButtonDown(0), Input::GetMouseButton(0),
                           Input::GetMouseButtonUp(0), Input::mousePosition(),
                           Input::mouseScrollDelta(), Time::unscaledDeltaTime(),
                           Clock::MonotonicSeconds()});
    }
};

// The which field tells a real mouse, 0 by default here, from the mouse events SDL makes up for a
// touch, which carry SDL_TOUCH_MOUSEID.
void PushMouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event event{};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.which = which;
    event.button.x = x;
    event.button.y = y;
    SDL_PushEvent(&event);
}

void PushWindowEvent(Uint8 what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    SDL_PushEvent(&event);
}

// One red pixel, stretched into the squares the window tests move about.
std::shared_ptr<Texture> RedPixel() {
    std::vector<std::uint8_t> red{255, 0, 0, 255};
    return Texture::FromPixels(1, 1, red, "red");
}

// The player closes the game that many milliseconds later, from another thread.
SDL_TimerID QuitAfter(Uint32 milliseconds) {
    return SDL_AddTimer(
        milliseconds,
        [](Uint32, void*) -> Uint32 {
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
            return 0;
        },
        nullptr);
}

// Touch positions are fractions of the window, not pixels: 0.5, 0.5 is pixel (300, 585) of the
// 600x1170 window. Down and up share finger 7, so they are one touch.
void PushFinger(Uint32 type, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.fingerId = 7;
    event.tfinger.x = x;
    event.tfinger.y = y;
    SDL_PushEvent(&event);
}

// A 600x1170 window shows the 1080x2340 screen at half size with 30-pixel bars at the sides.
class DesktopWindowInput : public ::testing::Test {
protected:
    DesktopWindowInput() {
        // The hint has to come before the video subsystem starts, as SDL chooses its driver then.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
        Screen::SetSize(1080, 2340);
        GameObject::Create("Probe")->AddComponent<PointerProbe>()->frames = &frames;
        window = std::make_unique<DesktopWindow>("test", 1080, 2340, std::pair{600, 1170});
    }
    ~DesktopWindowInput() override {
        // The window goes before the SDL subsystems it was made on; left to the member's own
        // destructor, it would go after video had been shut down.
        window.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
        Screen::SetSize(Screen::DefaultWidth, Screen::DefaultHeight);
    }

    // Runs one frame per batch of events; each batch is pushed before its frame.
    void RunFrames(const std::vector<std::function<void()>>& batches) {
        // The first batch has to be pushed before Run, because Run calls the function below after
        // a step, not before one. That is also why batches must not be empty.
        std::size_t next = 0;
        batches[next++]();
        window->Run(loop, [&] {
            // With three batches, the calls after steps one and two push the second and third, and
            // the call after step three finds next at 3 and stops the loop.
            if (next == batches.size()) {
                return false;
            }
            batches[next++]();
            return true;
        });
    }

    FrameLoop loop;
    std::vector<PointerFrame> frames;
    std::unique_ptr<DesktopWindow> window;
};

// Window x loses the 30-pixel bar and doubles, y is turned over and doubles: (30, 1170) gives (0,
// 0), and (300, 0) gives ((300 - 30) * 2, 1170 * 2), which is (540, 2340).
TEST_F(DesktopWindowInput, TheMouseIsTheFingerInScreenPixelsThroughTheLetterbox) {
    RunFrames({
        [] { PushMouseButton(SDL_MOUSEBUTTONDOWN, 30, 1170); },
        [] {
            SDL_Event motion{};
            motion.type = SDL_MOUSEMOTION;
            motion.motion.x = 300;
            motion.motion.y = 0;
            SDL_PushEvent(&motion);
        },
        [] { PushMouseButton(SDL_MOUSEBUTTONUP, 300, 0); },
    });
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_TRUE(frames[0].down);
    EXPECT_EQ(frames[0].position, (Vector2{0, 0})) << "the lower-left corner of the screen";
    EXPECT_TRUE(frames[1].held);
    EXPECT_EQ(frames[1].position, (Vector2{540, 2340})) << "the middle of the top edge";
    EXPECT_TRUE(frames[2].up);
}

TEST_F(DesktopWindowInput, ATouchPressesOnceAndTheWheelScrolls) {
    RunFrames({
        [] {
            PushFinger(SDL_FINGERDOWN, 0.5f, 0.5f);
            // SDL's mouse copy of the same touch must not press a second time.
            PushMouseButton(SDL_MOUSEBUTTONDOWN, 300, 585, SDL_TOUCH_MOUSEID);
        },
        [] {
            PushFinger(SDL_FINGERUP, 0.5f, 0.5f);
            SDL_Event wheel{};
            wheel.type = SDL_MOUSEWHEEL;
            // The whole-number y stays 0, so the 2.0 expected below can come from preciseY alone.
            wheel.wheel.preciseY = 2.0f;
            wheel.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
            SDL_PushEvent(&wheel);
        },
    });
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_TRUE(frames[0].down);
    EXPECT_EQ(frames[0].position, (Vector2{540, 1170}));
    EXPECT_TRUE(frames[1].up);
    EXPECT_FLOAT_EQ(frames[1].wheel, 2.0f);
}

TEST_F(DesktopWindowInput, APagePlayedByTouchNeverListensForGamepads) {
    // The old window is destroyed first; assigning the new one directly would have both alive
    // while the second is built.
    window.reset();
    window = std::make_unique<DesktopWindow>("test", 1080, 2340, std::pair{600, 1170},
                                             DesktopWindow::GamepadListening::AtFirstKeyOrClick);
    RunFrames({
        [] {
            PushFinger(SDL_FINGERDOWN, 0.5f, 0.5f);
            PushMouseButton(SDL_MOUSEBUTTONDOWN, 300, 585, SDL_TOUCH_MOUSEID);
        },
        [] { PushFinger(SDL_FINGERUP, 0.5f, 0.5f); },
    });
    EXPECT_EQ(SDL_WasInit(SDL_INIT_GAMECONTROLLER), 0u) << "touches leave the pads alone";
    RunFrames({[] { PushMouseButton(SDL_MOUSEBUTTONDOWN, 300, 585); }});
    EXPECT_NE(SDL_WasInit(SDL_INIT_GAMECONTROLLER), 0u) << "a click is a player at a computer";
}

TEST_F(DesktopWindowInput, TimeStandsStillWhileTheWindowHasNoFocus) {
    RunFrames({
        [] {},
        [] {
            PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
            // Focus comes back from another thread a while later.
            SDL_AddTimer(
                300,
                [](Uint32, void*) -> Uint32 {
                    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
                    return 0;
                },
                nullptr);
        },
    });
    ASSERT_EQ(frames.size(), 2u);
    // Focus comes back after 300 ms, and 0.25 s leaves some room for the timer. If even half of
    // the wait counted as game time, the next check would fail.
    EXPECT_GE(frames[1].wallClock - frames[0].wallClock, 0.25) << "no frame while unfocused";
    EXPECT_LT(frames[1].deltaTime, 0.1f) << "the pause is left out of the next step";
}

bool DrewWhole(const Renderer& renderer);

// Another window closed over this one while it had no focus: what it showed is drawn again at
// once, though time stands still.
TEST_F(DesktopWindowInput, AWindowUncoveredWithoutFocusIsDrawnWholeAtOnce) {
    Renderer& renderer = window->renderer();
    long long drawnBefore = 0;
    RunFrames({
        [] {},
        [&] {
            // Read after the first frame and before the focus goes, so the difference at the end
            // counts just the redraw.
            drawnBefore = renderer.drawnFrames();
            PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
            PushWindowEvent(SDL_WINDOWEVENT_EXPOSED);
            // The player closes the game later, still elsewhere.
            QuitAfter(200);
        },
    });
    // The callback asked for a second step, but the loop waits for focus until the quit ends it,
    // so the probe has still recorded one.
    ASSERT_EQ(frames.size(), 1u) << "time went on without focus";
    EXPECT_EQ(renderer.drawnFrames(), drawnBefore + 1) << "the uncovered window was not drawn";
    EXPECT_TRUE(DrewWhole(renderer));
}

class Listener : public Behaviour {
public:
    bool heard = false;
    Listener() {
        RegisterMessage("Hello", [this](const std::string&) { heard = true; });
    }
};

TEST_F(DesktopWindowInput, AHostMessageFromAnotherThreadWakesAStillScreen) {
    auto* listener = GameObject::Create("Listener")->AddComponent<Listener>();
    // Should the loop sleep through the message, this ends it without a step.
    const SDL_TimerID giveUp = QuitAfter(10000);
    std::thread host;
    window->Run(loop, [&] {
        // Called after a step, so the loop is already going when the thread is started. The thread
        // stays joinable until it is joined, so later calls don't start another.
        if (!host.joinable()) {
            host = std::thread([] {
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
                HostMessages::Post("Listener", "Hello", "");
            });
        }
        return !listener->heard;
    });
    host.join();
    // Otherwise the pending quit could land in a later test's event queue.
    SDL_RemoveTimer(giveUp);
    EXPECT_TRUE(listener->heard);
}

// A pixel of what the window shows (after Present), x and y from the top left.
Testing::Rgba ShownPixel(Renderer& renderer, int x, int y) {
    // If the read fails the bytes stay 0, and alpha 0 matches none of the opaque colours the tests
    // expect.
    std::uint8_t rgba[4] = {};
    const SDL_Rect one{x, y, 1, 1};
    SDL_RenderReadPixels(renderer.Backend(), &one, SDL_PIXELFORMAT_RGBA32, rgba, 4);
    return Testing::Rgba{rgba[0], rgba[1], rgba[2], rgba[3]};
}

TEST_F(DesktopWindowInput, TheWindowIsDrawnAtItsSizeAndAScreenshotIsTheWholeScreen) {
    const std::shared_ptr<Texture> picture = RedPixel();
    Testing::ScopedPass pass(Renderer::WorldPassOrder, [&](Renderer& r) {
        r.DrawQuad(picture, Rect{0, 0, 540, 2340}, {1, 1, 1, 1});  // the left half
    });
    Renderer& renderer = window->renderer();
    ASSERT_TRUE(renderer.DrawFrame({0, 0, 1, 1}));
    EXPECT_FLOAT_EQ(renderer.OutputScale(), 0.5f);

    // In the window: a 30-pixel bar, the left half red, the right half blue, the other bar.
    renderer.Present();
    auto windowPixel = [&](int x, int y) { return ShownPixel(renderer, x, y); };
    EXPECT_EQ(windowPixel(10, 500), (Testing::Rgba{0, 0, 0, 255}));
    EXPECT_EQ(windowPixel(40, 500), (Testing::Rgba{255, 0, 0, 255}));
    EXPECT_EQ(windowPixel(400, 500), (Testing::Rgba{0, 0, 255, 255}));
    EXPECT_EQ(windowPixel(590, 500), (Testing::Rgba{0, 0, 0, 255}));

    // A screenshot is still the whole phone screen, and leaves the window's picture alone.
    const auto file = std::filesystem::temp_directory_path() /
                      ("tessel-window-shot-" + std::to_string(getpid()) + ".png");
    ASSERT_TRUE(Screenshot::Save(file.string(), 1080, 2340));
    SDL_Surface* shot = IMG_Load(file.string().c_str());
    std::filesystem::remove(file);
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->w, 1080);
    EXPECT_EQ(shot->h, 2340);
    SDL_FreeSurface(shot);
    EXPECT_EQ(windowPixel(40, 500), (Testing::Rgba{255, 0, 0, 255}));
    // Same pass, same background: DrawFrame returns false when nothing has changed, and taking the
    // screenshot must not count as a change.
    EXPECT_FALSE(renderer.DrawFrame({0, 0, 1, 1}));
}

TEST_F(DesktopWindowInput, ASmallChangeIsDrawnOverTheKeptFrame) {
    const std::shared_ptr<Texture> picture = RedPixel();
    // The pass holds this by reference, so a DrawFrame draws the square where the loop below has
    // put it.
    float left = 0;
    Testing::ScopedPass pass(Renderer::WorldPassOrder, [&](Renderer& r) {
        r.DrawQuad(picture, Rect{left, 1000, 100, 100}, {1, 1, 1, 1});
    });
    Renderer& renderer = window->renderer();
    renderer.SetFrameKeeping(Renderer::FrameKeeping::Texture);
    // The first frame goes straight to the window, the second into the kept frame, whole; the
    // third is drawn over it in part. At half size the square is 50 window pixels wide.
    for (left = 0; left <= 200; left += 100) {
        ASSERT_TRUE(renderer.DrawFrame({0, 0, 1, 1}));
        renderer.Present();
    }
    // Moving from 100 to 200 touches two squares of 50x50 window pixels, about 5000, against a
    // limit of 70200. The loop leaves left at 300, but no frame is drawn with it, so the pixels
    // below belong to the third frame.
    EXPECT_LT(renderer.LastDamage().Area(), 600 * 1170 / 10) << "drawn in part";
    const Testing::Rgba blue{0, 0, 255, 255};
    // The square spans 1000 to 1100 from the bottom of the screen, 500 to 550 in the window, so
    // 620 to 670 from the top, and row 640 is inside. Across, 30 + left / 2 gives starts at 30, 80
    // and 130, and columns 55, 105 and 155 fall in one place each.
    EXPECT_EQ(ShownPixel(renderer, 55, 640), blue) << "where the square stood first";
    EXPECT_EQ(ShownPixel(renderer, 105, 640), blue) << "where it stood next";
    EXPECT_EQ(ShownPixel(renderer, 155, 640), (Testing::Rgba{255, 0, 0, 255})) << "where it is";
    EXPECT_EQ(ShownPixel(renderer, 300, 300), blue) << "the rest, from the kept frame";
    EXPECT_EQ(ShownPixel(renderer, 10, 640), (Testing::Rgba{0, 0, 0, 255})) << "a bar";
}

// Whole means one damaged rectangle equal to the output. Several rectangles that add up to the
// window count as partial.
bool DrewWhole(const Renderer& renderer) {
    return renderer.LastDamage().rects() == std::vector<PixelRect>{renderer.OutputPixels()};
}

TEST_F(DesktopWindowInput, AFrameKeptAnywhereTheBackendLostIsDrawnWhole) {
    const std::shared_ptr<Texture> picture = RedPixel();
    float left = 0;
    Testing::ScopedPass pass(Renderer::WorldPassOrder, [&](Renderer& r) {
        r.DrawQuad(picture, Rect{left, 1000, 100, 100}, {1, 1, 1, 1});
    });
    Renderer& renderer = window->renderer();
    using Keeping = Renderer::FrameKeeping;
    // Per frame: whether it drew the whole window. In a texture, whole frames go straight to
    // the window, so the store is filled by the one after them; the window's own buffer keeps
    // what was drawn into it; a back buffer that is not preserved gets whole frames only.
    const struct {
        Keeping keeping;
        std::vector<bool> whole;
    } cases[] = {
        {Keeping::Texture, {true, true, false, true, true, false, true, true, false}},
        {Keeping::WindowBuffer, {true, false, false, true, false, false, true, false, false}},
        {Keeping::Nothing, {true, true, true, true, true, true, true, true, true}},
    };
    // Nine frames a case: the fourth follows a targets reset and the seventh a device reset, and
    // both must throw the kept frame away. With a texture that costs two whole frames, one to the
    // window and one to fill the store; with the window's buffer just one.
    for (const auto& [keeping, expected] : cases) {
        renderer.SetFrameKeeping(keeping);
        ASSERT_EQ(renderer.frameKeeping(), keeping) << "the dummy driver's software renderer";
        std::vector<bool> whole;
        const auto moveTo = [&](float to, Uint32 event) {
            // The parameters of moveTo are gone when the batch runs, so they are copied; whole,
            // left and renderer outlive the run and are taken by reference.
            return [&, to, event] {
                // A batch runs after the frame before it was drawn, so it records that frame first
                // and then sets up the next. The ninth frame has no batch after it and is recorded
                // after RunFrames.
                whole.push_back(DrewWhole(renderer));
                left = to;
                if (event != 0) {
                    SDL_Event lost{};
                    lost.type = event;
                    SDL_PushEvent(&lost);
                }
            };
        };
        left = 0;
        RunFrames({[] {}, moveTo(100, 0), moveTo(200, 0), moveTo(300, SDL_RENDER_TARGETS_RESET),
                   moveTo(400, 0), moveTo(500, 0), moveTo(600, SDL_RENDER_DEVICE_RESET),
                   moveTo(700, 0), moveTo(800, 0)});
        whole.push_back(DrewWhole(renderer));
        EXPECT_EQ(whole, expected) << "keeping " << static_cast<int>(keeping);
    }
}

// With nothing kept, frames are drawn afresh, which makes that picture the reference. A step of 75
// screen pixels is 37.5 in the window, so the squares' edges also land between window pixels,
// where a partly redrawn frame could differ from a whole one.
TEST_F(DesktopWindowInput, WhereverTheFrameIsKeptTheWindowShowsTheSame) {
    const std::shared_ptr<Texture> picture = RedPixel();
    float left = 0;
    Testing::ScopedPass pass(Renderer::WorldPassOrder, [&](Renderer& r) {
        r.DrawQuad(picture, Rect{left, 1000, 100, 100}, {1, 1, 1, 1});
        r.DrawQuad(picture, Rect{1000 - left, 200, 60, 60}, {0, 1, 0, 1});
    });
    Renderer& renderer = window->renderer();
    std::vector<std::vector<Testing::Rgba>> shown;
    // Drawn whole each time, then over a kept texture, then over the window's own buffer.
    for (const Renderer::FrameKeeping keeping :
         {Renderer::FrameKeeping::Nothing, Renderer::FrameKeeping::Texture,
          Renderer::FrameKeeping::WindowBuffer}) {
        renderer.SetFrameKeeping(keeping);
        for (left = 0; left <= 300; left += 75) {
            ASSERT_TRUE(renderer.DrawFrame({0, 0, 1, 1}));
            renderer.Present();
        }
        std::vector<Testing::Rgba> pixels;
        for (int y = 0; y < 1170; y += 5) {
            for (int x = 0; x < 600; x += 5) {
                pixels.push_back(ShownPixel(renderer, x, y));
            }
        }
        shown.push_back(std::move(pixels));
    }
    EXPECT_TRUE(shown[1] == shown[0]) << "over a kept texture";
    EXPECT_TRUE(shown[2] == shown[0]) << "over the window's buffer";
}

// The window as shown, every pixel.
std::vector<std::uint8_t> ShownWindow(Renderer& renderer) {
    const PixelRect size = renderer.OutputPixels();
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size.width) * size.height * 4);
    // A null rectangle reads the whole output. Rows are packed without padding, so two windows can
    // be compared as plain vectors.
    SDL_RenderReadPixels(renderer.Backend(), nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(),
                         size.width * 4);
    return pixels;
}

TEST_F(DesktopWindowInput, AScrolledLayerMovedInTheWindowsBufferShowsWhatAWholeFrameWould) {
    // 64 different colours, so a strip moved to the wrong place or left behind shows up in the
    // comparison.
    std::vector<std::uint8_t> colours;
    for (int i = 0; i < 64; ++i) {
        colours.insert(colours.end(),
                       {static_cast<std::uint8_t>(i * 4), static_cast<std::uint8_t>(255 - i * 3),
                        static_cast<std::uint8_t>(i % 2 == 0 ? 200 : 30), 255});
    }
    const std::shared_ptr<Texture> map = Texture::FromPixels(8, 8, colours, "map");
    const std::shared_ptr<Texture> dock = RedPixel();
    float scrolled = 0;
    // A map under a header, and a dock over it, at half size between bars.
    Testing::ScopedPass pass(Renderer::WorldPassOrder, [&](Renderer& r) {
        // The clip ends 240 screen pixels below the top, which leaves the header's strip to the
        // background: scrolled pixels must not be moved into it.
        r.PushClipRect({0, 0, 1080, 2100});
        r.PushScrollLayer({0, scrolled});
        r.DrawQuad(map, Rect{-100, scrolled - 3000, 1280, 6000}, {1, 1, 1, 1});
        r.DrawQuad(dock, Rect{300, scrolled + 700, 200, 200}, {0, 1, 0, 0.5f});
        r.PopScrollLayer();
        r.PopClipRect();
        // Drawn after the layer is popped, so it stays put while the map moves beneath it, and at
        // 0.7 the map shows through. Pixels moved along with the map would carry the dock with
        // them.
        r.DrawQuad(dock, Rect{800, 1900, 200, 300}, {1, 1, 1, 0.7f});
    });
    Renderer& renderer = window->renderer();
    std::vector<std::vector<std::uint8_t>> shown[2];
    long long leastDrawn = 600 * 1170;
    for (const auto keeping :
         {Renderer::FrameKeeping::Nothing, Renderer::FrameKeeping::WindowBuffer}) {
        renderer.SetFrameKeeping(keeping);
        // Small steps, one that makes half window pixels (24 to 61 is 18.5), a way back and a jump
        // of 1530 screen pixels.
        for (const float to : {0.0f, 24.0f, 61.0f, 250.0f, -30.0f, 1500.0f}) {
            scrolled = to;
            ASSERT_TRUE(renderer.DrawFrame({0, 0, 1, 1}));
            renderer.Present();
            shown[keeping == Renderer::FrameKeeping::Nothing ? 0 : 1].push_back(
                ShownWindow(renderer));
            if (keeping == Renderer::FrameKeeping::WindowBuffer) {
                leastDrawn = std::min(leastDrawn, renderer.LastDamage().Area());
            }
        }
    }
    for (std::size_t i = 0; i < shown[0].size(); ++i) {
        EXPECT_TRUE(shown[1][i] == shown[0][i]) << "frame " << i;
    }
    EXPECT_LT(leastDrawn, 600 * 1170 / 4) << "a scroll moved the pixels on show";
}

// A PNG file's bytes: a picture of one colour.
std::vector<std::uint8_t> PngOf(int width, int height, Uint32 rgba) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr,
                 SDL_MapRGBA(surface->format, rgba >> 24, (rgba >> 16) & 255, (rgba >> 8) & 255,
                             rgba & 255));
    // The memory stream can't grow. 64 KiB is plenty for the 64x64 picture used here, which is 16
    // KiB before compression.
    std::vector<std::uint8_t> bytes(1 << 16);
    SDL_RWops* out = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    IMG_SavePNG_RW(surface, out, 0);
    // The 0 passed to the save leaves the stream open, so its position still tells how many bytes
    // were written. It has to be read before the close.
    bytes.resize(static_cast<std::size_t>(SDL_RWtell(out)));
    SDL_RWclose(out);
    SDL_FreeSurface(surface);
    return bytes;
}

TEST_F(DesktopWindowInput, APictureOnTheWindowsGpuIsStillReadAndDrawnAtAnySize) {
    const std::shared_ptr<Texture> picture =
        Texture::FromImageBytes(PngOf(64, 64, 0x00FF00FF), "green");
    float side = 1080;
    Testing::ScopedPass pass(Renderer::WorldPassOrder, [&](Renderer& r) {
        r.DrawQuad(picture, Rect{0, 0, side, side}, {1, 1, 1, 1});
    });
    Renderer& renderer = window->renderer();
    ASSERT_TRUE(renderer.DrawFrame({0, 0, 1, 1}));
    EXPECT_EQ(picture->GetPixel(3, 3), (Color{0, 1, 0, 1})) << "decoded again from its file";
    side = 60;  // a quarter of its pixels across in the window: a halved copy
    ASSERT_TRUE(renderer.DrawFrame({0, 0, 1, 1}));
    renderer.Present();
    // At side 60 the picture takes 30 window pixels in the lower-left corner, x 30 to 60 and y
    // 1140 to 1170 from the top, so (40, 1150) is inside.
    EXPECT_EQ(ShownPixel(renderer, 40, 1150), (Testing::Rgba{0, 255, 0, 255}));
}

// 90% of 1080 is 972, and 972 * 1080 / 2340 = 448.6 is cut to 448. For the wide screen the width
// binds: 90% of 1920 is 1728, and 1728 * 1080 / 2340 = 797.5 gives 797.
TEST(DesktopWindowSize, TheScreensShapeFitsNinetyPercentOfTheDesktop) {
    EXPECT_EQ(DesktopWindow::DefaultSize(1080, 2340, 1920, 1080), (std::pair{448, 972}));
    EXPECT_EQ(DesktopWindow::DefaultSize(2340, 1080, 1920, 1080), (std::pair{1728, 797}))
        << "a wide screen is held by the desktop's width";
}

// A size is kept if both sides fit the display, whatever its shape. If either is too large, the
// screen's shape is fitted to the full display instead: 1000 * 1080 / 2340 = 461.5, cut to 461. So
// 3000x900 becomes 461x1000, taller than asked.
TEST(DesktopWindowSize, AWindowLargerThanTheDisplayShrinksToTheScreensShape) {
    struct Case {
        std::pair<int, int> asked;
        std::pair<int, int> fitted;
        const char* why;
    };
    const Case cases[] = {
        {{400, 900}, {400, 900}, "a window that fits is kept"},
        {{1280, 1000}, {1280, 1000}, "a window the size of the display fits"},
        {{1080, 2340}, {461, 1000}, "too tall: the height of the display"},
        {{3000, 900}, {461, 1000}, "too wide: the phone's shape, not the one asked for"},
        {{5000, 5000}, {461, 1000}, "too big both ways"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DesktopWindow::FitSize(c.asked, 1080, 2340, 1280, 1000), c.fitted) << c.why;
    }
    EXPECT_EQ(DesktopWindow::FitSize({3000, 3000}, 2340, 1080, 1280, 1000), (std::pair{1280, 590}))
        << "a wide screen is held by the display's width";
}

}  // namespace
}  // namespace Platform
