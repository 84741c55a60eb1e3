#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "Platform/Render/Renderer.h"

union SDL_Event;

namespace Platform {

class FrameLoop;

// The desktop stand-in for the phone: a window showing the emulated screen letterboxed, the
// mouse (or a touch) as the finger, the keyboard as Input's keys. Time stops while the window is
// minimised or unfocused, and an idle scene costs little: frames are capped, and a frame identical
// to the last is not presented again.
class DesktopWindow {
public:
    static constexpr int FramesPerSecond = 60;

    // The default window size: the screen's shape in about 90% of the desktop's height.
    static std::pair<int, int> DefaultSize(int screenWidth, int screenHeight, int desktopWidth,
                                           int desktopHeight);

    // SDL video must be initialised. Throws std::runtime_error when no window can be made.
    DesktopWindow(const std::string& title, int screenWidth, int screenHeight,
                  std::pair<int, int> windowSize);
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    Renderer& renderer() { return *renderer_; }

    // Steps the loop until the window is closed or afterStep, run after every step, answers
    // false.
    void Run(FrameLoop& loop, const std::function<bool()>& afterStep);

private:
    void Handle(const SDL_Event& event);
    Vector2 ToScreen(float windowX, float windowY) const;
    void ApplyShake(double now);

    SDL_Window* window_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    bool running_ = true;
    bool minimised_ = false;
    bool focused_ = true;
    long long finger_ = -1;  // the touch that acts as the pointer, -1 for none
    // Where the window stood when the running shake began.
    std::optional<std::pair<int, int>> shakeHome_;
};

}  // namespace Platform
