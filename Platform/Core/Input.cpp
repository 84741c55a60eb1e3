#include "Platform/Core/Input.h"

#include <array>

namespace Platform {
namespace {

struct ButtonState {
    bool held = false;
    bool wentDown = false;
    bool wentUp = false;
};

struct PointerState {
    // Fed between frames.
    std::array<ButtonState, Input::ButtonCount> pending;
    Vector2 pendingPosition;
    float pendingWheel = 0.0f;
    // Seen during the frame.
    std::array<ButtonState, Input::ButtonCount> frame;
    Vector2 position;
    float wheel = 0.0f;
};

PointerState g_pointer;

bool Valid(int button) {
    return button >= 0 && button < Input::ButtonCount;
}

}  // namespace

bool Input::GetMouseButtonDown(int button) {
    return Valid(button) && g_pointer.frame[button].wentDown;
}
bool Input::GetMouseButton(int button) {
    return Valid(button) && g_pointer.frame[button].held;
}
bool Input::GetMouseButtonUp(int button) {
    return Valid(button) && g_pointer.frame[button].wentUp;
}
Vector2 Input::mousePosition() {
    return g_pointer.position;
}
float Input::mouseScrollDelta() {
    return g_pointer.wheel;
}

void Input::FeedPointerDown(Vector2 screenPixel, int button) {
    g_pointer.pendingPosition = screenPixel;
    if (Valid(button)) {
        g_pointer.pending[button].held = true;
        g_pointer.pending[button].wentDown = true;
    }
}

void Input::FeedPointerMove(Vector2 screenPixel) {
    g_pointer.pendingPosition = screenPixel;
}

void Input::FeedPointerUp(Vector2 screenPixel, int button) {
    g_pointer.pendingPosition = screenPixel;
    if (Valid(button)) {
        g_pointer.pending[button].held = false;
        g_pointer.pending[button].wentUp = true;
    }
}

void Input::FeedWheel(float steps) {
    g_pointer.pendingWheel += steps;
}

void Input::Reset() {
    g_pointer = PointerState{};
}

void Input::BeginFrame() {
    g_pointer.frame = g_pointer.pending;
    g_pointer.position = g_pointer.pendingPosition;
    g_pointer.wheel = g_pointer.pendingWheel;
    g_pointer.pendingWheel = 0.0f;
    for (ButtonState& button : g_pointer.pending) {
        button.wentDown = false;
        button.wentUp = false;
    }
}

}  // namespace Platform
