#pragma once

namespace Platform {

// Draws every root canvas above the world, in the canvases' drawing order. The first canvas to
// wake installs it.
class CanvasPass {
public:
    // Registers the pass with the renderer; again is harmless.
    static void Install();
};

}  // namespace Platform
