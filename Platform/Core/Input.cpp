/*
 * Keeps two copies of the pointer and keyboard state: the Feed calls write the pending one and the
 * getters read the frame one. BeginFrame copies pending to frame, then clears the pending edges
 * and wheel but leaves held alone, so an edge shows for one frame and a hold lasts until its
 * release. Nothing here locks, so feeding and stepping must not overlap on different threads.
 */
#include "Platform/Core/Input.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <string>

namespace Platform {
namespace {

// A quick tap between two frames gives held false with both edges true, so the edges cannot be
// derived from held.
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

// Keys by lower-case name; a key stays in the table once seen, which keeps it small (a keyboard).
struct KeyboardState {
    std::map<std::string, ButtonState, std::less<>> pending;
    std::map<std::string, ButtonState, std::less<>> frame;
};

KeyboardState g_keys;
bool g_keysInUse = false;

std::string KeyId(std::string_view name) {
    std::string id(name);
    // Taking the character as unsigned char matters, since std::tolower is undefined for negative
    // values other than EOF.
    std::transform(id.begin(), id.end(), id.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return id;
}

ButtonState FrameKey(std::string_view name) {
    // A find, not operator[], so asking about a key that was never fed adds no entry and reads as
    // up, with no edges.
    const auto found = g_keys.frame.find(KeyId(name));
    return found != g_keys.frame.end() ? found->second : ButtonState{};
}

bool Valid(int button) {
    return button >= 0 && button < Input::ButtonCount;
}

}  // namespace

bool Input::GetMouseButtonDown(int button) {
    // Valid is tested first, so an out-of-range button answers false and does not index the array.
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
    // Steps add up until the next frame: feeding 1 and then 2 reads as 3.
    g_pointer.pendingWheel += steps;
}

bool Input::GetKeyDown(std::string_view key) {
    return FrameKey(key).wentDown;
}
bool Input::GetKey(std::string_view key) {
    return FrameKey(key).held;
}
bool Input::GetKeyUp(std::string_view key) {
    return FrameKey(key).wentUp;
}

void Input::UseKeyDown(std::string_view key) {
    if (const auto found = g_keys.frame.find(KeyId(key)); found != g_keys.frame.end()) {
        // Only the frame copy changes, so GetKey still reports the key as held. BeginFrame has
        // already cleared the pending edge, so this press does not return next frame.
        found->second.wentDown = false;
    }
}

bool Input::keysInUse() {
    return g_keysInUse;
}

void Input::UseKeys() {
    g_keysInUse = true;
}

void Input::FeedKeyDown(std::string_view key) {
    ButtonState& state = g_keys.pending[KeyId(key)];
    // A repeat arrives with held already true and adds no press, while an edge set earlier between
    // the same two frames is kept.
    state.wentDown = !state.held || state.wentDown;
    state.held = true;
}

void Input::FeedKeyUp(std::string_view key) {
    ButtonState& state = g_keys.pending[KeyId(key)];
    // A release with no press before it leaves no up edge.
    state.wentUp = state.held || state.wentUp;
    state.held = false;
}

bool Input::AnythingHeld() {
    const auto held = [](const ButtonState& state) { return state.held; };
    return std::any_of(g_pointer.frame.begin(), g_pointer.frame.end(), held) ||
           std::any_of(g_keys.frame.begin(), g_keys.frame.end(),
                       [&](const auto& key) { return held(key.second); });
}

void Input::Reset() {
    g_pointer = PointerState{};
    g_keys = KeyboardState{};
    g_keysInUse = false;
}

void Input::BeginFrame() {
    // Compared before position is overwritten below, or a move would never be seen.
    const bool pointerMoved = !(g_pointer.pendingPosition == g_pointer.position);
    g_pointer.frame = g_pointer.pending;
    g_pointer.position = g_pointer.pendingPosition;
    g_pointer.wheel = g_pointer.pendingWheel;
    g_pointer.pendingWheel = 0.0f;
    for (ButtonState& button : g_pointer.pending) {
        button.wentDown = false;
        button.wentUp = false;
    }
    if (pointerMoved || std::any_of(g_pointer.frame.begin(), g_pointer.frame.end(),
                                    [](const ButtonState& button) { return button.wentDown; })) {
        // What acts on a key later in this frame can set it again through UseKeys.
        g_keysInUse = false;
    }
    g_keys.frame = g_keys.pending;
    for (auto& [name, key] : g_keys.pending) {
        key.wentDown = false;
        key.wentUp = false;
    }
}

}  // namespace Platform
