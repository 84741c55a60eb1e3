#include "Platform/Render/WindowBufferShow.h"

#include <SDL.h>
#include <SDL_syswm.h>
#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#endif

#include <cstring>
#include <string_view>
#include <vector>

namespace Platform {
namespace {

// SDL's software renderer draws into the window's surface, which stays as drawn until the
// window changes size; updating rectangles of it puts only those on the screen.
class SurfaceShow : public WindowBufferShow {
public:
    explicit SurfaceShow(SDL_Window* window) : window_(window) {}
    void Show(std::span<const PixelRect> rects) override {
        rects_.clear();
        for (const PixelRect& rect : rects) {
            rects_.push_back(SDL_Rect{rect.x, rect.y, rect.width, rect.height});
        }
        SDL_UpdateWindowSurfaceRects(window_, rects_.data(), static_cast<int>(rects_.size()));
    }

private:
    SDL_Window* window_;
    std::vector<SDL_Rect> rects_;
};

#if defined(SDL_VIDEO_DRIVER_X11)

using CopySubBuffer = void (*)(Display*, ::Window, int, int, int, int);
using QueryExtensions = const char* (*)(Display*, int);
using GetString = const unsigned char* (*)(unsigned int);
constexpr unsigned int GlRenderer = 0x1F01;

bool HasWord(const char* list, std::string_view word) {
    for (const char* at = list; at != nullptr && (at = std::strstr(at, word.data())) != nullptr;
         at += word.size()) {
        const bool starts = at == list || at[-1] == ' ';
        const bool ends = at[word.size()] == ' ' || at[word.size()] == '\0';
        if (starts && ends) {
            return true;
        }
    }
    return false;
}

// Mesa's rasterisers on the CPU, which pay for every pixel they copy.
bool RasterisesOnTheCpu(const char* renderer) {
    for (const char* name : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"}) {
        if (renderer != nullptr && std::strstr(renderer, name) != nullptr) {
            return true;
        }
    }
    return false;
}

// Copies rectangles of the GL back buffer to the window; the back buffer keeps its pixels.
class GlxSubBufferShow : public WindowBufferShow {
public:
    GlxSubBufferShow(SDL_Window* window, Display* display, ::Window drawable, CopySubBuffer copy)
        : window_(window), display_(display), drawable_(drawable), copy_(copy) {}
    void Show(std::span<const PixelRect> rects) override {
        int height = 0;
        SDL_GL_GetDrawableSize(window_, nullptr, &height);
        for (const PixelRect& rect : rects) {
            // GL counts rows from the bottom.
            copy_(display_, drawable_, rect.x, height - rect.y - rect.height, rect.width,
                  rect.height);
        }
    }

private:
    SDL_Window* window_;
    Display* display_;
    ::Window drawable_;
    CopySubBuffer copy_;
};

std::unique_ptr<WindowBufferShow> ForGlx(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) {
        return nullptr;
    }
    const auto query =
        reinterpret_cast<QueryExtensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const auto copy =
        reinterpret_cast<CopySubBuffer>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
    Display* display = info.info.x11.display;
    if (query == nullptr || getString == nullptr || copy == nullptr ||
        !HasWord(query(display, DefaultScreen(display)), "GLX_MESA_copy_sub_buffer") ||
        !RasterisesOnTheCpu(reinterpret_cast<const char*>(getString(GlRenderer)))) {
        return nullptr;
    }
    return std::make_unique<GlxSubBufferShow>(window, display, info.info.x11.window, copy);
}

#endif

#if defined(__EMSCRIPTEN__)

// A web page's canvas is shown whole by the browser after each of its frames; one whose WebGL
// context preserves its drawing buffer holds the frame on show for the next.
class CanvasShow : public WindowBufferShow {
public:
    void Show(std::span<const PixelRect>) override {}
};

bool CanvasKeepsItsBuffer() {
    return EM_ASM_INT({
               const context = Module.canvas && (Module.canvas.getContext('webgl2') ||
                                                 Module.canvas.getContext('webgl'));
               const attributes = context && context.getContextAttributes();
               return attributes && attributes.preserveDrawingBuffer ? 1 : 0;
           }) != 0;
}

#endif

}  // namespace

std::unique_ptr<WindowBufferShow> WindowBufferShow::For(SDL_Window* window, SDL_Renderer* backend) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(backend, &info) != 0 || info.name == nullptr) {
        return nullptr;
    }
    const std::string_view name = info.name;
    if (name == "software") {
        return std::make_unique<SurfaceShow>(window);
    }
#if defined(SDL_VIDEO_DRIVER_X11)
    if (name == "opengl") {
        return ForGlx(window);
    }
#endif
#if defined(__EMSCRIPTEN__)
    if (name == "opengles2" && CanvasKeepsItsBuffer()) {
        return std::make_unique<CanvasShow>();
    }
#endif
    return nullptr;
}

}  // namespace Platform
