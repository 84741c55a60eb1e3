/*
 * Opens a desktop window, turns its SDL events into calls on Input, and steps a FrameLoop until
 * the window is closed or the caller's callback answers false. Run is the centre: it drains events
 * through Handle, steps the loop, which draws by calling back into Render, and then sleeps for as
 * long as the pacer allows. Handle only sets flags for closing, minimising and focus, and Run acts
 * on them before the next step. The flag for a drawn frame links the two sides: Render sets it
 * inside a step, and Run reads it afterwards for the statistics and the pacing.
 */
#include "Platform/App/DesktopWindow.h"

#include <SDL.h>

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "Platform/App/WindowShake.h"
#include "Platform/Base/Clock.h"
#include "Platform/Core/FrameLoop.h"
#include "Platform/Core/HostMessages.h"
#include "Platform/Core/Input.h"
#include "Platform/Render/Camera.h"

namespace Platform {
namespace {

// Handle drops a button that gets -1 here, so side buttons never reach Input.
int ButtonIndex(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}

}  // namespace

// Height is tried first, and width takes over when the shape is too wide. A 1000x500 screen on a
// 1000x1000 desktop starts as 1800x900, exceeds the 900 allowed across, and ends as 900x450.
// screenHeight must not be zero.
std::pair<int, int> DesktopWindow::DefaultSize(int screenWidth, int screenHeight, int desktopWidth,
                                               int desktopHeight) {
    const double aspect = static_cast<double>(screenWidth) / screenHeight;
    double height = desktopHeight * 0.9;
    double width = height * aspect;
    if (width > desktopWidth * 0.9) {
        width = desktopWidth * 0.9;
        height = width / aspect;
    }
    return {std::max(1, static_cast<int>(width)), std::max(1, static_cast<int>(height))};
}

std::pair<int, int> DesktopWindow::FitSize(std::pair<int, int> asked, int screenWidth,
                                           int screenHeight, int usableWidth, int usableHeight) {
    // Zero bounds mean the display's size is unknown: RunWindow passes zeros when SDL cannot tell.
    // The asked size then stands.
    if (usableWidth <= 0 || usableHeight <= 0 ||
        (asked.first <= usableWidth && asked.second <= usableHeight)) {
        return asked;
    }
    // Once either side is too big, the asked shape is dropped for the largest size of the screen's
    // shape that fits. Asked 1000x2000 for a 500x1000 screen with 1600x800 usable: the scale is
    // min(3.2, 0.8) = 0.8, giving 400x800.
    const double scale = std::min(static_cast<double>(usableWidth) / screenWidth,
                                  static_cast<double>(usableHeight) / screenHeight);
    return {std::max(1, static_cast<int>(screenWidth * scale)),
            std::max(1, static_cast<int>(screenHeight * scale))};
}

DesktopWindow::DesktopWindow(const std::string& title, int screenWidth, int screenHeight,
                             std::pair<int, int> windowSize, GamepadListening gamepadListening) {
    // Touches come as finger events; SDL's mouse copies of them would press twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               windowSize.first, windowSize.second,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_ == nullptr) {
        throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    }
    // A constructor that throws never gets its destructor run, so the window has to be destroyed
    // by hand here.
    try {
        renderer_ = Renderer::CreateForWindow(window_, screenWidth, screenHeight, true);
    } catch (...) {
        SDL_DestroyWindow(window_);
        throw;
    }
    if (gamepadListening == GamepadListening::AtOnce) {
        gamepads_.Listen();
    }
}

DesktopWindow::~DesktopWindow() {
    // The renderer was made for this window, so it must go before the window does.
    renderer_.reset();
    SDL_DestroyWindow(window_);
}

Vector2 DesktopWindow::ToScreen(float windowX, float windowY) const {
    return renderer_->WindowToScreen(windowX, windowY);
}

void DesktopWindow::Handle(const SDL_Event& event) {
    if (!gamepads_.listening() &&
        (event.type == SDL_KEYDOWN ||
         (event.type == SDL_MOUSEBUTTONDOWN && event.button.which != SDL_TOUCH_MOUSEID))) {
        gamepads_.Listen();  // a player at a computer may hold a pad too
    }
    // An event the gamepads take goes no further. Listening starts above this call, so the event
    // that triggers it is already offered to them.
    if (gamepads_.Handle(event)) {
        return;
    }
    switch (event.type) {
        case SDL_QUIT:
            running_ = false;
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:
                    minimised_ = true;
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                    minimised_ = false;
                    DrawWholeSoon();
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    focused_ = false;
                    DrawWholeSoon();
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    focused_ = true;
                    DrawWholeSoon();
                    break;
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_RESIZED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                    DrawWholeSoon();
                    break;
                default:
                    break;
            }
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            renderer_->LoseTarget();
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const int button = ButtonIndex(event.button.button);
            if (event.button.which == SDL_TOUCH_MOUSEID || button < 0) {
                break;
            }
            const Vector2 at =
                ToScreen(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
            if (event.type == SDL_MOUSEBUTTONDOWN) {
                Input::FeedPointerDown(at, button);
            } else {
                Input::FeedPointerUp(at, button);
            }
            break;
        }
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID) {
                Input::FeedPointerMove(ToScreen(static_cast<float>(event.motion.x),
                                                static_cast<float>(event.motion.y)));
            }
            break;
        case SDL_MOUSEWHEEL: {
            float steps = event.wheel.preciseY;
            // SDL reports a flipped wheel with its sign reversed; negating it gives Input the same
            // direction on either setting, so a flipped -1 is fed as 1.
            if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) {
                steps = -steps;
            }
            Input::FeedWheel(steps);
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const char* name = SDL_GetKeyName(event.key.keysym.sym);
            // Auto-repeat is dropped, so a held key feeds one press until its release. Keys for
            // which SDL has no name are skipped too.
            if (event.key.repeat != 0 || name == nullptr || *name == '\0') {
                break;
            }
            if (event.type == SDL_KEYDOWN) {
                Input::FeedKeyDown(name);
            } else {
                Input::FeedKeyUp(name);
            }
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // -1 means that no finger is the pointer. Only a new touch can claim the role, so a
            // second finger still resting when the first lifts is not taken over.
            if (finger_ == -1 && event.type == SDL_FINGERDOWN) {
                finger_ = static_cast<long long>(event.tfinger.fingerId);
            }
            if (static_cast<long long>(event.tfinger.fingerId) != finger_) {
                break;  // one finger is the pointer; the others are ignored
            }
            int width = 0;
            int height = 0;
            SDL_GetWindowSize(window_, &width, &height);
            // SDL gives finger positions as fractions of the window, while ToScreen wants window
            // coordinates: 0.5 across a window 400 wide becomes 200.
            const Vector2 at = ToScreen(event.tfinger.x * width, event.tfinger.y * height);
            if (event.type == SDL_FINGERDOWN) {
                Input::FeedPointerDown(at);
            } else if (event.type == SDL_FINGERMOTION) {
                Input::FeedPointerMove(at);
            } else {
                Input::FeedPointerUp(at);
                finger_ = -1;
            }
            break;
        }
        default:
            break;
    }
}

void DesktopWindow::Render() {
    drewFrame_ = DrawFrame();
}

void DesktopWindow::ResizeScreen(int screenWidth, int screenHeight) {
    renderer_->SetScreenSize(screenWidth, screenHeight);
}

// The window moves about its place while a shake runs and goes back when it ends.
void DesktopWindow::ApplyShake(double now) {
    if (WindowShake::Shaking(now)) {
        // Home is read once per shake. Offsets are added to it and not to the current place, so
        // they do not pile up: from home (100, 50), offsets (4, -2) and then (-3, 1) give (104,
        // 48) and then (97, 51).
        if (!shakeHome_) {
            int x = 0;
            int y = 0;
            SDL_GetWindowPosition(window_, &x, &y);
            shakeHome_ = {x, y};
        }
        const auto [dx, dy] = WindowShake::Offset(now);
        SDL_SetWindowPosition(window_, shakeHome_->first + dx, shakeHome_->second + dy);
    } else if (shakeHome_) {
        SDL_SetWindowPosition(window_, shakeHome_->first, shakeHome_->second);
        shakeHome_.reset();
    }
}

// What the window showed may be gone (another window lay over it, its size changed): the next
// frame is drawn whole, and at once while time stands still, when no step would draw it.
void DesktopWindow::DrawWholeSoon() {
    renderer_->Invalidate();
    drawWhole_ = true;
}

bool DesktopWindow::DrawFrame() {
    const Camera* camera = Camera::main();
    const bool drew = renderer_->DrawFrame(camera != nullptr ? camera->backgroundColor
                                                             : Color{0.0f, 0.0f, 0.0f, 1.0f});
    if (drew) {
        renderer_->Present();
    }
    // Cleared even when nothing was drawn, so a paused window tries once per request and not after
    // every event.
    drawWhole_ = false;
    return drew;
}

// Blocks until the window closes or afterStep, called after every step, answers false. Both
// callbacks set here are taken back at the end, since the render one points at this window.
void DesktopWindow::Run(FrameLoop& loop, const std::function<bool()>& afterStep) {
    loop.SetRenderCallback([this] { Render(); });
    // A host message wakes a loop asleep on a still screen.
    static const Uint32 registered = SDL_RegisterEvents(1);
    // SDL hands out event numbers for good, so one is registered for all runs; -1 means none were
    // left. Being static also lets the handler below use it without a capture.
    static const Uint32 wakeEvent =
        registered != static_cast<Uint32>(-1) ? registered : static_cast<Uint32>(SDL_USEREVENT);
    HostMessages::OnPost([] {
        SDL_Event wake{};
        wake.type = wakeEvent;
        // Handle's switch has no case for this event: its arrival alone ends the wait and wakes
        // the pacer.
        SDL_PushEvent(&wake);
    });
    double last = Clock::MonotonicSeconds();
    double interval = StepPacer::FrameSeconds;  // planned from the last step to the next
    SDL_Event event;
    while (running_) {
        if (minimised_ || !focused_) {
            // Paused: sleep until something happens, and leave the pause out of the next step.
            // A window without focus is still seen, so what it showed is drawn again.
            if (drawWhole_ && !minimised_) {
                DrawFrame();
            }
            if (SDL_WaitEvent(&event) != 0) {
                Handle(event);
            }
            // Without this, a pause of 30 seconds would reach the loop as one step of 30 seconds.
            last = Clock::MonotonicSeconds();
            continue;
        }
        while (SDL_PollEvent(&event) != 0) {
            Handle(event);
            pacer_.Wake();
        }
        // The events just handled may have closed or paused the window; the top of the loop sorts
        // out which.
        if (!running_ || minimised_ || !focused_) {
            continue;
        }
        const double now = Clock::MonotonicSeconds();
        // A step need not draw, so the flag must not carry over from the step before.
        drewFrame_ = false;
        loop.Step(static_cast<float>(now - last));
        stats_.Count(now, drewFrame_, interval);
        last = now;
        ApplyShake(now);
        if (!afterStep()) {
            break;
        }
        // Input wakes the loop at once, so a tap on a still screen is answered in the next step.
        std::optional<double> underWay = loop.NextStepIn();
        // While the window is off its place, the next step is due at once; otherwise a still
        // screen could put the loop to sleep before the window is moved home.
        if (shakeHome_) {
            underWay = 0.0;
        }
        const std::optional<double> next = pacer_.After(drewFrame_, underWay);
        if (!next) {
            interval = std::numeric_limits<double>::infinity();
            // Nothing is due, so sleep until an event comes. Passing null leaves that event queued
            // for the poll above, which handles it and wakes the pacer. Unlike a pause, this sleep
            // counts in the next step's time, as last is not moved.
            SDL_WaitEvent(nullptr);
            continue;
        }
        interval = *next;
        // The time the step took comes off the wait: with 16.7 ms planned and 5 ms used, 11.7 ms
        // remain and the wait is 11 ms. Less than a millisecond would round down to no wait.
        const double spare = interval - (Clock::MonotonicSeconds() - now);
        if (spare > 0.001) {
            SDL_WaitEventTimeout(nullptr, static_cast<int>(spare * 1000.0));
        }
    }
    HostMessages::OnPost(nullptr);
    loop.SetRenderCallback(nullptr);
}

}  // namespace Platform
