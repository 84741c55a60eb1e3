#pragma once

#include <string_view>

#include "Platform/Base/Math.h"

namespace Platform {

// Pointer and keyboard state for the frame. The window layer (or a test, or an input script)
// feeds events between frames, the pointer in screen pixels with the origin at the bottom-left;
// the frame loop turns them into this frame's state when it begins a frame. A press and release
// between two frames still shows as both down and up in the next frame.
//
// Keys are known by their SDL names ("Escape", "Return", "Space", "Left", "A"), matched without
// regard to case, so the core needs no SDL and a script's "key escape" is the window's Escape.
class Input {
public:
    static constexpr int ButtonCount = 3;

    // Went down in this frame.
    static bool GetMouseButtonDown(int button);
    // Is held at this frame.
    static bool GetMouseButton(int button);
    // Went up in this frame.
    static bool GetMouseButtonUp(int button);
    static Vector2 mousePosition();
    // Wheel steps since the last frame; positive is away from the user (scroll up).
    static float mouseScrollDelta();

    static void FeedPointerDown(Vector2 screenPixel, int button = 0);
    static void FeedPointerMove(Vector2 screenPixel);
    static void FeedPointerUp(Vector2 screenPixel, int button = 0);
    static void FeedWheel(float steps);

    // Went down in this frame (a held key's repeats do not count).
    static bool GetKeyDown(std::string_view key);
    // Is held at this frame.
    static bool GetKey(std::string_view key);
    // Went up in this frame.
    static bool GetKeyUp(std::string_view key);
    // Takes the key's press of this frame: whoever reads it later in the frame no longer sees
    // it go down, so one press does one thing (a key that closes a popup must not open the
    // next one in the same frame).
    static void UseKeyDown(std::string_view key);

    // The player is on the keys (or a gamepad, which comes as keys): set by what acts on a key,
    // and over from the frame in which the pointer moves or presses.
    static bool keysInUse();
    static void UseKeys();

    static void FeedKeyDown(std::string_view key);
    static void FeedKeyUp(std::string_view key);

private:
    friend class FrameLoop;
    // A button or key is held at this frame: whatever it does goes on while it is.
    static bool AnythingHeld();
    static void Reset();
    static void BeginFrame();
};

}  // namespace Platform
