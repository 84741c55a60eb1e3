#pragma once

#include <memory>
#include <span>

#include "Platform/Render/Damage.h"

struct SDL_Renderer;
struct SDL_Window;

namespace Platform {

// Shows parts of a window's back buffer without swapping it, so the buffer goes on holding the
// frame on show and the next frame is drawn over it where it changed. Only where the backend
// can: SDL's software renderer, which draws into the window's own surface, a GL rasteriser
// running on the CPU behind GLX_MESA_copy_sub_buffer, and a web page's canvas that preserves its
// drawing buffer (the browser shows it whole after each frame anyway). A desktop GPU pays next to
// nothing for copying a whole kept frame and keeps its vsync, so it is left to the kept texture.
class WindowBufferShow {
public:
    // None when the backend of this window cannot show part of its buffer.
    static std::unique_ptr<WindowBufferShow> For(SDL_Window* window, SDL_Renderer* backend);
    virtual ~WindowBufferShow() = default;

    // Shows the rectangles (output pixels from the top left) as the buffer holds them, once
    // what was drawn into it is done.
    virtual void Show(std::span<const PixelRect> rects) = 0;
    // Moves the pixels the buffer holds in `region` (output pixels from the top left) by (dx,
    // dy) whole pixels, right and down, once what was drawn into it is done: what would land
    // outside the region is dropped, what is uncovered keeps its old pixels. False where the
    // backend cannot, and nothing moved.
    virtual bool Move(PixelRect region, int dx, int dy) { return false; }
};

}  // namespace Platform
