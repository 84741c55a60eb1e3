#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Platform/Base/Math.h"
#include "Platform/Render/DrawList.h"
#include "Platform/Render/WindowBufferShow.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace Platform {

// Draws the phone screen. Passes record their draws each frame in call order (later draws cover
// earlier ones); the renderer compares the record with the frame on show and draws only when it
// looks different, and then only the pixels that changed over the frame on show, kept where
// FrameKeeping says (offscreen the canvas keeps it). In a window the screen is drawn straight
// at the window's pixel size, letterboxed; offscreen it is drawn at the phone's own size.
class Renderer {
public:
    // Where a window keeps the frame on show between frames.
    enum class FrameKeeping {
        // Nowhere: the back buffer is not preserved once presented (a web page's canvas), so
        // every frame drawn is drawn whole.
        Nothing,
        // In a texture of the window's size, since a window's own buffer is undefined once
        // swapped: a frame changed in part is drawn into it and it is copied whole into the
        // window. A frame that changed for the most part skips it and goes straight to the
        // window.
        Texture,
        // In the window's own back buffer, which is never swapped: only the pixels that changed
        // are drawn and shown (WindowBufferShow says where the backend allows it).
        WindowBuffer,
    };

    // Everything that draws registers a pass; passes run in ascending order every frame.
    // World sprites and lines draw at WorldPassOrder, canvases above it.
    using Pass = std::function<void(Renderer&)>;
    static constexpr int WorldPassOrder = 0;
    static constexpr int CanvasPassOrder = 100;
    static int AddPass(int order, Pass pass);
    static void RemovePass(int id);

    // A frame counts as changed when a corner moved by at least this much of an output pixel.
    static constexpr float VisibleMove = 0.5f;

    // An offscreen renderer on SDL's software rasteriser: needs no window and no display.
    static std::unique_ptr<Renderer> CreateOffscreen(int screenWidth, int screenHeight);
    // A renderer for a window; the emulated screen is scaled and letterboxed into it.
    static std::unique_ptr<Renderer> CreateForWindow(SDL_Window* window, int screenWidth,
                                                     int screenHeight, bool vsync);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // The renderer whose passes are running, or null outside DrawFrame.
    static Renderer* Current();

    bool DrawsToWindow() const { return window_ != nullptr; }
    int ScreenWidth() const { return screenWidth_; }
    int ScreenHeight() const { return screenHeight_; }
    // Output pixels per screen pixel of the frame being recorded: 1 offscreen, the letterbox's
    // scale in a window. Whatever picks a level of detail (the pixel size of a
    // text, the steps of a fill) asks it while drawing.
    float OutputScale() const { return output_.scale; }

    // A textured quad with a tint; uv selects part of the texture. A null texture fills with
    // the tint alone.
    void DrawQuad(const std::shared_ptr<const Texture>& texture, Rect screenRect, Color tint,
                  Rect uv = {0.0f, 0.0f, 1.0f, 1.0f}, DrawState state = {});
    // A quad given by its corners: lower left, lower right, upper right, upper left in the
    // picture's own orientation (rotated or skewed sprites).
    void DrawQuad(const std::shared_ptr<const Texture>& texture,
                  const std::array<Vector2, 4>& corners, Color tint,
                  Rect uv = {0.0f, 0.0f, 1.0f, 1.0f}, DrawState state = {});
    // Indexed triangles; three indices a triangle. A null texture draws vertex colours only.
    void DrawTriangles(const std::shared_ptr<const Texture>& texture,
                       std::span<const Vertex> vertices, std::span<const int> indices,
                       DrawState state = {});

    // Later draws are cut to the rectangle (intersected with the clip already in force).
    void PushClipRect(Rect screenRect);
    void PopClipRect();
    // Draws up to PopScrollLayer are a scroll view's content, which moves as one: `origin` is
    // where a corner of it lies on the screen, and the layer is cut to the clip in force. A
    // frame in which it only moved by whole output pixels moves its pixels on show where the
    // window's buffer allows, and draws only what the move uncovered and what lies over it.
    // The content is drawn up to half an output pixel off, on whole pixels. One layer a frame.
    void PushScrollLayer(Vector2 origin);
    void PopScrollLayer();

    // Runs every pass and draws the frame, unless it looks the same as the one on show: same
    // pictures, colours to the byte, and no corner moved by VisibleMove of an output pixel.
    // Otherwise only the pixels the changes touch, where they were and where they go, are drawn
    // again; a new clear colour or output size, or an exposed window, draws the whole screen.
    // Answers whether it drew, so the caller presents only new frames.
    bool DrawFrame(Color clear = {0.0f, 0.0f, 0.0f, 1.0f});
    // Shows the frame on show in the window. Does nothing offscreen.
    void Present();
    // The phone screen took another size (a browser page whose screen is its viewport): a
    // window's renderer letterboxes the new size from the next frame on, drawn whole.
    void SetScreenSize(int screenWidth, int screenHeight);
    // Forces the next DrawFrame to draw the whole screen (the window was exposed).
    void Invalidate() { shownValid_ = false; }
    // A window's renderer keeps its frame in its window buffer where the backend allows it, else
    // in a texture. A host whose back buffer is not preserved sets Nothing; WindowBuffer where
    // the backend cannot keeps a texture instead. The next frame is drawn whole.
    FrameKeeping frameKeeping() const { return keeping_; }
    void SetFrameKeeping(FrameKeeping keeping);
    // The backend lost its render targets or its device: the kept frame is made anew and the
    // next DrawFrame draws it whole.
    void LoseTarget();
    // How many frames were drawn so far, and the output pixels the last one drew.
    long long drawnFrames() const { return drawnFrames_; }
    const Damage& LastDamage() const { return lastDamage_; }
    // The output's size in pixels: the window's drawable, or the phone screen offscreen.
    PixelRect OutputPixels() const;

    // The last frame drawn offscreen, the whole phone screen as rows of RGBA bytes from the top
    // row down. A window's renderer has none (Screenshot draws one offscreen).
    std::vector<std::uint8_t> ReadPixels() const;
    // Saves ReadPixels as a PNG; false, with the reason logged, on failure.
    bool SavePng(const std::string& path) const;

    // Maps a point in window pixels (origin top left) to emulated-screen pixels (origin
    // bottom left), through the letterbox.
    Vector2 WindowToScreen(float windowX, float windowY) const;

    // Backend access for Texture uploads. Each renderer has its own generation; textures
    // uploaded to a renderer that has since been destroyed are dropped, never freed twice.
    SDL_Renderer* Backend() const { return backend_; }
    std::uint64_t Generation() const { return generation_; }
    static bool IsLive(std::uint64_t generation);

private:
    Renderer(SDL_Window* window, SDL_Surface* surface, SDL_Renderer* backend, int screenWidth,
             int screenHeight);
    // Cuts an upright quad to the part of it on the screen and inside the clip, moving its
    // picture coordinates along: what lies outside would cost drawing for nothing. False when
    // nothing of it can be seen.
    bool CutToVisible(Vertex (&quad)[4]) const;
    // Whether any of an upright quad lies on the screen and inside the clip.
    bool Touches(const Vertex (&quad)[4]) const;
    // The screen cut to the clip in force.
    Rect Visible() const;
    // The phone screen at its own size (offscreen), and the screen letterboxed in the window.
    OutputBox ScreenOutput() const;
    OutputBox WindowOutput() const;
    void Record(Color clear, OutputBox output);
    // Whether the frame on show is kept where the next one can be drawn over it in part: always
    // offscreen; in a window's buffer when its size is the same; in a texture when it fits the
    // output (it is made anew when not) and the last frame was drawn into it.
    bool KeepsFrame();
    bool KeepsTexture();
    // Moves the pixels of the frame on show whose scroll layer only moved, when the frame is
    // kept where it can: answers what the move left to draw, or none.
    std::optional<Damage> MoveScrolledPixels();
    bool MovePixels(PixelRect region, int dx, int dy);
    // Draws the list's pixels that fall in `damage` (output pixels) over what is there.
    void Replay(const DrawList& list, const OutputBox& output, PixelRect damage);
    void AddCommand(const std::shared_ptr<const Texture>& texture, DrawState state,
                    std::span<const Vertex> vertices, std::span<const int> indices);

    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // the software renderer's canvas when offscreen
    SDL_Renderer* backend_ = nullptr;
    int screenWidth_ = 0;
    int screenHeight_ = 0;
    std::uint64_t generation_ = 0;
    std::vector<Rect> clipStack_;
    std::optional<Vector2> scrollOrigin_;  // of the scroll layer being recorded
    std::vector<Vertex> scrolledCorners_;  // kept for its memory
    OutputBox output_;
    DrawList frame_;
    DrawList shown_;
    OutputBox shownOutput_;
    bool shownValid_ = false;
    FrameKeeping keeping_ = FrameKeeping::Texture;
    std::unique_ptr<WindowBufferShow> bufferShow_;  // where the window's buffer can keep frames
    PixelRect bufferSize_;                          // of the frame the window's buffer holds
    Damage unshown_;                 // drawn into the window's buffer since it was last shown
    SDL_Texture* target_ = nullptr;  // the frame store of a window
    PixelRect targetSize_;
    bool targetHolds_ = false;    // the frame store holds the frame on show
    bool targetRefused_ = false;  // the backend cannot draw to a texture: whole frames straight
    bool drawnStraight_ = false;  // the last frame went straight to the window
    Damage lastDamage_;
    long long drawnFrames_ = 0;
};

}  // namespace Platform
