#pragma once

#include "Platform/Base/Math.h"

namespace Platform {

class GameObject;

// Questions about what the UI shows at a point of the screen, and where an object shows.
class UI {
public:
    // The topmost UI object under a point (screen pixels, origin bottom left) that takes the
    // pointer: a graphic with raycastTarget, enabled, on an object active in the hierarchy and
    // not itself on IgnoreRaycastLayer, inside every mask above it. Null when there is none.
    static GameObject* Raycast(Vector2 screenPixel);
    // Whether the pointer of this frame is over such an object: one walk of the canvases.
    static bool PointerOverUI();
    // Where the object shows (screen pixels, origin bottom left): the centre of its rectangle
    // for a UI object, else its position through the main camera (sprites under the camera).
    static Vector2 ScreenCentre(GameObject& object);

    // The layer whose objects' own graphics never take the pointer (their children still can).
    static constexpr int IgnoreRaycastLayer = 2;
};

}  // namespace Platform
