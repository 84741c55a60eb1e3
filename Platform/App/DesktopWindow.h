#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "Platform/App/FrameStats.h"
#include "Platform/App/GamepadKeys.h"
#include "Platform/App/StepPacer.h"
#include "Platform/Render/Renderer.h"

union SDL_Event;

namespace Platform {

class FrameLoop;

// The desktop stand-in for the phone: a window showing the emulated screen letterboxed, the
// mouse (or a touch) as the finger, the keyboard (and any gamepad, GamepadKeys) as Input's keys.
// Time stops while the window is minimised or unfocused, and an idle scene costs little: steps are
// capped at the frame rate, a still screen takes none until input, a host message or what is under
// way asks for one (StepPacer), and a frame is drawn only when it looks different from the one on
// show.
class DesktopWindow {
public:
    // The default window size: the screen's shape in about 90% of the desktop's height.
    static std::pair<int, int> DefaultSize(int screenWidth, int screenHeight, int desktopWidth,
                                           int desktopHeight);

    // A window asked for on the command line, made to fit the display's usable area: kept when
    // it fits, else the largest window of the screen's shape that does.
    static std::pair<int, int> FitSize(std::pair<int, int> asked, int screenWidth, int screenHeight,
                                       int usableWidth, int usableHeight);

    // When the window starts to play gamepads: at once, or at the first key or mouse click, so
    // that a phone's browser, played by touch, is never asked to poll for pads.
    enum class GamepadListening { AtOnce, AtFirstKeyOrClick };

    // SDL video must be initialised. Throws std::runtime_error when no window can be made.
    DesktopWindow(const std::string& title, int screenWidth, int screenHeight,
                  std::pair<int, int> windowSize,
                  GamepadListening gamepadListening = GamepadListening::AtOnce);
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    Renderer& renderer() { return *renderer_; }
    // Counted over every Run; set startSeconds before the first.
    FrameStats& stats() { return stats_; }

    // Steps the loop until the window is closed or afterStep, run after every step, answers
    // false. Whatever goes by steps (a script, a count of frames) asks for them from afterStep
    // with FrameLoop::StepWithin.
    void Run(FrameLoop& loop, const std::function<bool()>& afterStep);

    // Feeds one of SDL's events to Input, or to the window's own state; for a loop of another
    // kind than Run's (a browser's frames).
    void Handle(const SDL_Event& event);
    // The phone screen itself took another size (a browser page whose screen is its viewport):
    // drawing starts anew at that size.
    void ResizeScreen(int screenWidth, int screenHeight);
    // Whether the last step drew a frame, which Run's render callback then presented.
    bool drewFrame() const { return drewFrame_; }
    // Draws and presents the frame when it changed; the render callback of a loop.
    void Render();

private:
    Vector2 ToScreen(float windowX, float windowY) const;
    void ApplyShake(double now);
    void DrawWholeSoon();
    // Draws the frame if it looks new (whole after DrawWholeSoon) and shows it; whether it drew.
    bool DrawFrame();

    SDL_Window* window_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    bool running_ = true;
    bool minimised_ = false;
    bool focused_ = true;
    bool drewFrame_ = false;
    bool drawWhole_ = false;
    StepPacer pacer_;
    FrameStats stats_;
    GamepadKeys gamepads_;
    long long finger_ = -1;  // the touch that acts as the pointer, -1 for none
    // Where the window stood when the running shake began.
    std::optional<std::pair<int, int>> shakeHome_;
};

}  // namespace Platform
