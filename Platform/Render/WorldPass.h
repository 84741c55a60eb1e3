#pragma once

namespace Platform {

// Draws the world drawables of the active scene through the main camera, below every canvas.
class WorldPass {
public:
    // Registers the pass with the renderer; again is harmless.
    static void Install();
    static void Uninstall();
};

}  // namespace Platform
