#include "Platform/Render/WindowBufferShow.h"

#include <SDL.h>
#include <SDL_syswm.h>
#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#endif

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Platform/Render/SurfacePixels.h"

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
    bool Move(PixelRect region, int dx, int dy) override {
        SDL_Surface* surface = SDL_GetWindowSurface(window_);
        return surface != nullptr && MoveSurfacePixels(*surface, region, dx, dy);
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

// The legacy GL calls that copy a rectangle of the back buffer onto itself, and those that set
// aside the renderer's state on the way, which it caches and expects to find as it left it.
struct PixelCopy {
    void (*getIntegerv)(unsigned int, int*);
    unsigned char (*isEnabled)(unsigned int);
    void (*enable)(unsigned int);
    void (*disable)(unsigned int);
    void (*scissor)(int, int, int, int);
    void (*useProgram)(unsigned int);
    void (*windowPos)(int, int);
    void (*copyPixels)(int, int, int, int, unsigned int);

    static constexpr unsigned int Blend = 0x0BE2;
    static constexpr unsigned int ScissorTest = 0x0C11;
    static constexpr unsigned int ScissorBox = 0x0C10;
    static constexpr unsigned int Texture2D = 0x0DE1;
    static constexpr unsigned int TextureRectangle = 0x84F5;
    static constexpr unsigned int CurrentProgram = 0x8B8D;
    static constexpr unsigned int Color = 0x1800;

    static std::optional<PixelCopy> Find() {
        PixelCopy gl;
        const auto find = [](auto& function, const char* name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(
                SDL_GL_GetProcAddress(name));
            return function != nullptr;
        };
        if (!find(gl.getIntegerv, "glGetIntegerv") || !find(gl.isEnabled, "glIsEnabled") ||
            !find(gl.enable, "glEnable") || !find(gl.disable, "glDisable") ||
            !find(gl.scissor, "glScissor") || !find(gl.useProgram, "glUseProgram") ||
            !find(gl.windowPos, "glWindowPos2i") || !find(gl.copyPixels, "glCopyPixels")) {
            return std::nullopt;
        }
        return gl;
    }

    // Moves the pixels of `to` (output pixels from the top left, of a buffer `height` rows
    // high) to it from (dx, dy) away. The copy goes in strips no higher (or wider) than the
    // move, each clear of its source, in the order that reads every row before it is written
    // over: GL leaves a copy onto itself undefined, and Mesa takes a copy that overlaps for a
    // drawing through a picture of the whole rectangle, where one that does not is a plain copy
    // of memory.
    void Move(PixelRect to, int dx, int dy, int height) const {
        const bool rows = dy != 0;
        const int step = std::abs(rows ? dy : dx);
        const int length = rows ? to.height : to.width;
        const bool backwards = (rows ? dy : dx) > 0;
        int program = 0;
        int box[4] = {};
        getIntegerv(CurrentProgram, &program);
        getIntegerv(ScissorBox, box);
        const bool blends = isEnabled(Blend) != 0;
        const bool cuts = isEnabled(ScissorTest) != 0;
        const bool textures = isEnabled(Texture2D) != 0;
        const bool texturesRectangles = isEnabled(TextureRectangle) != 0;
        // The pixels go through the fragment stage: no shader, no texture, no blending.
        useProgram(0);
        disable(Blend);
        disable(ScissorTest);
        disable(Texture2D);
        disable(TextureRectangle);
        for (int done = 0; done < length; done += step) {
            const int size = std::min(step, length - done);
            const int at = backwards ? length - done - size : done;
            const PixelRect strip = rows ? PixelRect{to.x, to.y + at, to.width, size}
                                         : PixelRect{to.x + at, to.y, size, to.height};
            // GL counts rows from the bottom.
            const int toY = height - strip.y - strip.height;
            windowPos(strip.x, toY);
            copyPixels(strip.x - dx, toY + dy, strip.width, strip.height, Color);
        }
        useProgram(static_cast<unsigned int>(program));
        scissor(box[0], box[1], box[2], box[3]);
        const auto restore = [&](unsigned int capability, bool on) {
            on ? enable(capability) : disable(capability);
        };
        restore(Blend, blends);
        restore(ScissorTest, cuts);
        restore(Texture2D, textures);
        restore(TextureRectangle, texturesRectangles);
    }
};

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
    GlxSubBufferShow(SDL_Window* window, Display* display, ::Window drawable, CopySubBuffer copy,
                     std::optional<PixelCopy> pixelCopy)
        : window_(window),
          display_(display),
          drawable_(drawable),
          copy_(copy),
          pixelCopy_(pixelCopy) {}
    void Show(std::span<const PixelRect> rects) override {
        int height = 0;
        SDL_GL_GetDrawableSize(window_, nullptr, &height);
        for (const PixelRect& rect : rects) {
            // GL counts rows from the bottom.
            copy_(display_, drawable_, rect.x, height - rect.y - rect.height, rect.width,
                  rect.height);
        }
    }
    bool Move(PixelRect region, int dx, int dy) override {
        if (!pixelCopy_) {
            return false;
        }
        int width = 0;
        int height = 0;
        SDL_GL_GetDrawableSize(window_, &width, &height);
        const PixelRect inside = region.Intersect({0, 0, width, height});
        const PixelRect to =
            inside.Intersect({inside.x + dx, inside.y + dy, inside.width, inside.height});
        if (!to.Empty()) {
            pixelCopy_->Move(to, dx, dy, height);
        }
        return true;
    }

private:
    SDL_Window* window_;
    Display* display_;
    ::Window drawable_;
    CopySubBuffer copy_;
    std::optional<PixelCopy> pixelCopy_;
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
    return std::make_unique<GlxSubBufferShow>(window, display, info.info.x11.window, copy,
                                              PixelCopy::Find());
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
