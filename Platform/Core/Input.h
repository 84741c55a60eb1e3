#pragma once

#include "Platform/Base/Math.h"

namespace Platform {

// Pointer state for the frame. The window layer (or a test) feeds events between frames in
// screen pixels with the origin at the bottom-left; the frame loop turns them into this frame's
// state when it begins a frame. A press and release between two frames still shows as both
// down and up in the next frame.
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

private:
    friend class FrameLoop;
    static void Reset();
    static void BeginFrame();
};

}  // namespace Platform
