/*
 * Records what the registered passes draw into a list, compares that list with the one on show,
 * and redraws through SDL only the output rectangles that differ. A frame goes through Record,
 * where passes call the draw, clip and scroll methods, then DrawFrame, which works out the damage
 * and replays it, then Present, which brings it to the window. The lists swap after each drawn
 * frame, so the recorded one becomes the reference for the next. Skipping unchanged pixels relies
 * on the canvas, window buffer or kept texture still holding the previous frame; whenever that is
 * in doubt, the whole output is drawn.
 */
#include "Platform/Render/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>

#include "Platform/Base/Log.h"
#include "Platform/Core/StepGuard.h"
#include "Platform/Render/Letterbox.h"
#include "Platform/Render/PngCodec.h"
#include "Platform/Render/SurfacePixels.h"
#include "Platform/Render/Texture.h"

namespace Platform {
namespace {

// The order sorts first; passes of equal order run by id, which is the order they were added in.
struct RegisteredPass {
    int order;
    Renderer::Pass pass;
};

// Built on first use, so a pass can be added from another file's static initialiser, whatever
// order those run in. The passes belong to no renderer: Record runs them for whichever one draws.
std::map<int, RegisteredPass>& Passes() {
    static std::map<int, RegisteredPass> passes;
    return passes;
}

int nextPassId = 1;
// Gives each renderer a number that is not handed out again, so a new renderer at a dead one's
// address is not mistaken for it.
std::uint64_t nextGeneration = 1;
Renderer* current = nullptr;

std::set<std::uint64_t>& LiveGenerations() {
    static std::set<std::uint64_t> live;
    return live;
}

// Alpha leaves the switch and shares the final return, which also covers a value outside the enum.
SDL_BlendMode ToSdl(BlendMode mode) {
    switch (mode) {
        case BlendMode::Additive:
            return SDL_BLENDMODE_ADD;
        case BlendMode::Multiply:
            return SDL_BLENDMODE_MUL;
        case BlendMode::Opaque:
            return SDL_BLENDMODE_NONE;
        case BlendMode::Alpha:
            break;
    }
    return SDL_BLENDMODE_BLEND;
}

// Rectangles that do not meet give a zero width or height, never a negative one. {0, 0, 10, 10}
// and {20, 0, 5, 5} give x 20, width max(0, 10 - 20) = 0 and height 5, so emptiness has to be
// tested on both sides.
Rect Intersect(Rect a, Rect b) {
    const float x = std::max(a.x, b.x);
    const float y = std::max(a.y, b.y);
    const float xMax = std::min(a.xMax(), b.xMax());
    const float yMax = std::min(a.yMax(), b.yMax());
    return {x, y, std::max(0.0f, xMax - x), std::max(0.0f, yMax - y)};
}

// Twice the signed area of the triangle: (0, 0), (4, 0), (0, 3) give 12. The sign tells the
// winding, which Minification drops with abs.
float Cross(Vector2 a, Vector2 b, Vector2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Texture pixels per output pixel across a batch, from its first triangle: positions and uvs
// are mapped by one affine map within a picture, so one triangle tells the whole ratio.
float Minification(const Texture& texture, const Vertex* vertices, const int* indices,
                   float scale) {
    const Vertex& a = vertices[indices[0]];
    const Vertex& b = vertices[indices[1]];
    const Vertex& c = vertices[indices[2]];
    const float drawn = std::abs(Cross(a.position, b.position, c.position)) * scale * scale;
    const float texels = std::abs(Cross(a.uv, b.uv, c.uv)) * static_cast<float>(texture.width()) *
                         static_cast<float>(texture.height());
    // Both areas are doubled, so the factor cancels, and the root turns a ratio of areas into one
    // of lengths. A 200 by 200 picture drawn whole on 100 by 100 output pixels gives sqrt(40000 /
    // 10000) = 2. A triangle without area counts as unscaled, which avoids dividing by zero.
    return drawn > 0.0f ? std::sqrt(texels / drawn) : 1.0f;
}

// A corner of the scroll layer in output pixels, summed in double: the layer's corners lie far
// from its origin (a map many screens tall), and a float sum would round the same corner
// differently at each scroll, so the pixels moved on show would stray from a whole frame's.
SDL_FPoint ScrolledCorner(const OutputBox& output, Vector2 corner, Vector2 offset) {
    const double x = output.box.x + (static_cast<double>(corner.x) + offset.x) * output.scale;
    const double y = output.box.yMax() - (static_cast<double>(corner.y) + offset.y) * output.scale;
    return {static_cast<float>(x), static_cast<float>(y)};
}

}  // namespace

// The id is the handle RemovePass takes. A pass added while a frame is being recorded first runs
// in the next one, since Record works from a copy.
int Renderer::AddPass(int order, Pass pass) {
    const int id = nextPassId++;
    Passes().emplace(id, RegisteredPass{order, std::move(pass)});
    return id;
}

// An unknown or already removed id is ignored. Removing a pass during a frame also stops it in
// that frame if its turn has not come.
void Renderer::RemovePass(int id) {
    Passes().erase(id);
}

// Lets the holder of a generation number learn whether its renderer still exists without touching
// a pointer that may dangle.
bool Renderer::IsLive(std::uint64_t generation) {
    return LiveGenerations().contains(generation);
}

// Set by Record while the passes run, null otherwise.
Renderer* Renderer::Current() {
    return current;
}

// The software backend draws straight into the surface, so the renderer owns both and the surface
// has to outlive the backend.
std::unique_ptr<Renderer> Renderer::CreateOffscreen(int screenWidth, int screenHeight) {
    if (screenWidth <= 0 || screenHeight <= 0) {
        throw std::invalid_argument("screen size must be positive");
    }
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, screenWidth, screenHeight, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        throw std::runtime_error(std::string("cannot create offscreen surface: ") + SDL_GetError());
    }
    SDL_Renderer* backend = SDL_CreateSoftwareRenderer(surface);
    if (backend == nullptr) {
        // No Renderer owns the surface yet, so it is released here before the throw.
        SDL_FreeSurface(surface);
        throw std::runtime_error(std::string("cannot create software renderer: ") + SDL_GetError());
    }
    return std::unique_ptr<Renderer>(
        new Renderer(nullptr, surface, backend, screenWidth, screenHeight));
}

std::unique_ptr<Renderer> Renderer::CreateForWindow(SDL_Window* window, int screenWidth,
                                                    int screenHeight, bool vsync) {
    // Pictures drawn smaller than they are are sampled, not picked, pixel by pixel.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // Drawing into a texture is what FrameKeeping::Texture needs for its kept frame.
    Uint32 flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
    if (vsync) {
        flags |= SDL_RENDERER_PRESENTVSYNC;
    }
    SDL_Renderer* backend = SDL_CreateRenderer(window, -1, flags);
    if (backend == nullptr) {
        Log::Warning(std::string("no accelerated renderer, drawing in software: ") +
                     SDL_GetError());
        backend = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (backend == nullptr) {
        throw std::runtime_error(std::string("cannot create renderer: ") + SDL_GetError());
    }
    std::unique_ptr<Renderer> renderer(
        new Renderer(window, nullptr, backend, screenWidth, screenHeight));
    // Has to be set before SetFrameKeeping, which falls back to a texture when there is no buffer
    // to show from.
    renderer->bufferShow_ = WindowBufferShow::For(window, backend);
    renderer->SetFrameKeeping(FrameKeeping::WindowBuffer);
    return renderer;
}

// Changing the way frames are kept drops whatever was kept, so the next frame is drawn whole.
void Renderer::SetFrameKeeping(FrameKeeping keeping) {
    keeping_ = keeping == FrameKeeping::WindowBuffer && bufferShow_ == nullptr
                   ? FrameKeeping::Texture
                   : keeping;
    LoseTarget();
}

Renderer::Renderer(SDL_Window* window, SDL_Surface* surface, SDL_Renderer* backend, int screenWidth,
                   int screenHeight)
    : window_(window),
      surface_(surface),
      backend_(backend),
      screenWidth_(screenWidth),
      screenHeight_(screenHeight),
      generation_(nextGeneration++) {
    // A usable mapping until the first Record sets the real one; for a window that one depends on
    // the window's size.
    output_ = ScreenOutput();
    LiveGenerations().insert(generation_);
}

Renderer::~Renderer() {
    if (current == this) {
        current = nullptr;
    }
    // From here IsLive answers false for this renderer. The lists then let go of their textures
    // while the backend still exists, and the surface goes last because the backend draws on it.
    LiveGenerations().erase(generation_);
    frame_.Clear();
    shown_.Clear();
    SDL_DestroyRenderer(backend_);  // frees every texture uploaded to it, the frame store too
    if (surface_ != nullptr) {
        SDL_FreeSurface(surface_);
    }
}

void Renderer::DrawQuad(const std::shared_ptr<const Texture>& texture, Rect screenRect, Color tint,
                        Rect uv, DrawState state) {
    DrawQuad(
        texture,
        {Vector2{screenRect.x, screenRect.y}, Vector2{screenRect.xMax(), screenRect.y},
         Vector2{screenRect.xMax(), screenRect.yMax()}, Vector2{screenRect.x, screenRect.yMax()}},
        tint, uv, state);
}

void Renderer::DrawQuad(const std::shared_ptr<const Texture>& texture,
                        const std::array<Vector2, 4>& corners, Color tint, Rect uv,
                        DrawState state) {
    Vertex quad[4] = {
        {corners[0], tint, {uv.x, uv.y}},
        {corners[1], tint, {uv.xMax(), uv.y}},
        {corners[2], tint, {uv.xMax(), uv.yMax()}},
        {corners[3], tint, {uv.x, uv.yMax()}},
    };
    // Two triangles that share the diagonal from corner 0 to corner 2; the corners run lower left,
    // lower right, upper right, upper left.
    static constexpr int indices[6] = {0, 1, 2, 0, 2, 3};
    const Vector2 a = quad[0].position;
    const Vector2 b = quad[1].position;
    const Vector2 d = quad[3].position;
    // Exact comparison is meant: only a quad with sides along the axes can be cut by moving its
    // corners. The sides must also have length, since CutToVisible divides by them. Mirrored
    // quads, with b left of a or d below a, still count as upright.
    const bool upright = a.y == b.y && d.x == a.x && quad[2].position.x == b.x &&
                         quad[2].position.y == d.y && a.x != b.x && a.y != d.y;
    if (!upright) {
        AddCommand(texture, state, quad, indices);
        return;
    }
    // A scrolled quad is kept whole, so that it compares with itself from frame to frame as the
    // layer moves.
    if (scrollOrigin_ ? !Touches(quad) : !CutToVisible(quad)) {
        return;
    }
    // SDL's software rasteriser maps a picture wrongly onto a large triangle, and can read past
    // the picture's end doing so: a large upright quad goes to it as a grid of small ones.
    constexpr float LargestTile = 256.0f;
    const Vector2 across = quad[1].position - quad[0].position;
    const Vector2 up = quad[3].position - quad[0].position;
    // A mirrored quad has a negative side, hence the abs. A quad 600 pixels wide gives ceil(600 /
    // 256) = 3 columns of 200 pixels each.
    const int columns = std::max(1, static_cast<int>(std::ceil(std::abs(across.x) / LargestTile)));
    const int rows = std::max(1, static_cast<int>(std::ceil(std::abs(up.y) / LargestTile)));
    if (columns == 1 && rows == 1) {
        AddCommand(texture, state, quad, indices);
        return;
    }
    const Vector2 uvAcross = quad[1].uv - quad[0].uv;
    const Vector2 uvUp = quad[3].uv - quad[0].uv;
    std::vector<Vertex> grid;
    grid.reserve(static_cast<std::size_t>((columns + 1) * (rows + 1)));
    // Corners are laid out row by row from corner 0 and shared between neighbouring cells, so no
    // seam can open between them. The loops run up to and including the last row and column
    // because n cells need n + 1 corners.
    for (int row = 0; row <= rows; ++row) {
        const float v = static_cast<float>(row) / static_cast<float>(rows);
        for (int column = 0; column <= columns; ++column) {
            const float u = static_cast<float>(column) / static_cast<float>(columns);
            grid.push_back({quad[0].position + across * u + up * v, tint,
                            quad[0].uv + uvAcross * u + uvUp * v});
        }
    }
    std::vector<int> cells;
    cells.reserve(static_cast<std::size_t>(columns * rows * 6));
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // A row holds columns + 1 corners. With 3 columns, the cell at row 1, column 2 starts
            // at corner 1 * 4 + 2 = 6 with corner 10 above it, and becomes the triangles 6, 7, 11
            // and 6, 11, 10.
            const int corner = row * (columns + 1) + column;
            const int above = corner + columns + 1;
            cells.insert(cells.end(), {corner, corner + 1, above + 1, corner, above + 1, above});
        }
    }
    AddCommand(texture, state, grid, cells);
}

Rect Renderer::Visible() const {
    const Rect screen{0.0f, 0.0f, static_cast<float>(screenWidth_),
                      static_cast<float>(screenHeight_)};
    // The top of the stack is enough, because PushClipRect has already cut it to the clips
    // beneath.
    return clipStack_.empty() ? screen : Intersect(screen, clipStack_.back());
}

// Corners 0 and 2 are opposite, so they span an upright quad even when it is mirrored. The
// comparisons are strict: a quad that only shares an edge with the visible part does not touch it.
// Positions are still the screen's here, as AddCommand moves them into the layer later.
bool Renderer::Touches(const Vertex (&quad)[4]) const {
    const Rect visible = Visible();
    const Vector2 a = quad[0].position;
    const Vector2 c = quad[2].position;
    return std::max(a.x, c.x) > visible.x && std::min(a.x, c.x) < visible.xMax() &&
           std::max(a.y, c.y) > visible.y && std::min(a.y, c.y) < visible.yMax();
}

// Needs an upright quad with sides of non-zero length. When nothing is visible it answers false
// and leaves the quad unchanged.
bool Renderer::CutToVisible(Vertex (&quad)[4]) const {
    const Vector2 a = quad[0].position;
    const Vector2 b = quad[1].position;
    const Vector2 d = quad[3].position;
    const Rect visible = Visible();
    const float left = std::max(std::min(a.x, b.x), visible.x);
    const float right = std::min(std::max(a.x, b.x), visible.xMax());
    const float bottom = std::max(std::min(a.y, d.y), visible.y);
    const float top = std::min(std::max(a.y, d.y), visible.yMax());
    if (left >= right || bottom >= top) {
        return false;
    }
    // Each corner moves onto the visible part along its own edges; its picture point goes
    // with it, so what remains is drawn exactly where it was.
    const Vector2 uvA = quad[0].uv;
    // The old picture points are copied first, because the loop overwrites the corners they are
    // read from.
    const Vector2 uvB = quad[1].uv;
    const Vector2 uvD = quad[3].uv;
    for (Vertex& corner : quad) {
        const Vector2 p{std::clamp(corner.position.x, left, right),
                        std::clamp(corner.position.y, bottom, top)};
        // How far along its edge the corner now lies, from 0 at a to 1 at b. With a at x = 0, b at
        // x = 100 and the visible part starting at 25, the left corners get 0.25 and take their
        // picture point a quarter of the way across. On a mirrored quad both differences are
        // negative and the share comes out the same.
        const float acrossShare = (p.x - a.x) / (b.x - a.x);
        const float upShare = (p.y - a.y) / (d.y - a.y);
        corner.position = p;
        corner.uv = {uvA.x + (uvB.x - uvA.x) * acrossShare, uvA.y + (uvD.y - uvA.y) * upShare};
    }
    return true;
}

void Renderer::DrawTriangles(const std::shared_ptr<const Texture>& texture,
                             std::span<const Vertex> vertices, std::span<const int> indices,
                             DrawState state) {
    // Checked at the door, since Replay later reads corners through these indices without testing
    // them.
    for (int index : indices) {
        if (index < 0 || static_cast<std::size_t>(index) >= vertices.size()) {
            throw std::out_of_range("triangle index outside the vertex list");
        }
    }
    // Indices that do not complete a triangle are dropped: of 8, the first 6 are kept.
    AddCommand(texture, state, vertices, indices.first(indices.size() - indices.size() % 3));
}

void Renderer::AddCommand(const std::shared_ptr<const Texture>& texture, DrawState state,
                          std::span<const Vertex> vertices, std::span<const int> indices) {
    // An empty clip hides everything, so nothing is recorded. It must not be confused with an
    // empty stack, which means no clip at all.
    if (!clipStack_.empty() &&
        (clipStack_.back().width <= 0.0f || clipStack_.back().height <= 0.0f)) {
        return;
    }
    const std::optional<Rect> clip =
        clipStack_.empty() ? std::nullopt : std::optional<Rect>(clipStack_.back());
    if (!scrollOrigin_) {
        frame_.Add(texture, state, clip, false, vertices, indices);
        return;
    }
    // The member keeps its memory between calls. Corners are taken relative to the exact origin,
    // while the layer's offset is the rounded one, so the whole layer lands on whole output
    // pixels. At scale 1 with origin 33.4, a corner at 100 is recorded as 66.6 and drawn at 66.6 +
    // 33 = 99.6.
    scrolledCorners_.assign(vertices.begin(), vertices.end());
    for (Vertex& corner : scrolledCorners_) {
        corner.position = corner.position - *scrollOrigin_;
    }
    frame_.Add(texture, state, clip, true, scrolledCorners_, indices);
}

void Renderer::PushScrollLayer(Vector2 origin) {
    // Stays set until the next Record, even after PopScrollLayer, so a frame has one scroll layer
    // at most.
    if (frame_.scroll) {
        return;  // a second layer draws as the rest of the screen does
    }
    // On whole output pixels, so that a scroll moves the pixels on show exactly.
    const auto whole = [&](float at) { return std::round(at * output_.scale) / output_.scale; };
    // The view is the clip in force at this moment, so the scroll view's clip has to be pushed
    // before its layer.
    frame_.scroll = DrawList::ScrollLayer{Visible(), {whole(origin.x), whole(origin.y)}};
    scrollOrigin_ = origin;
}

void Renderer::PopScrollLayer() {
    // Ends only the recording into the layer. The frame keeps its view and offset, which comparing
    // and replaying need.
    scrollOrigin_.reset();
}

// Each entry is stored already cut to the one below, so a nested clip can shrink the visible part
// but not widen it.
void Renderer::PushClipRect(Rect screenRect) {
    clipStack_.push_back(clipStack_.empty() ? screenRect
                                            : Intersect(clipStack_.back(), screenRect));
}

void Renderer::PopClipRect() {
    // A pop without a push is ignored.
    if (!clipStack_.empty()) {
        clipStack_.pop_back();
    }
}

OutputBox Renderer::ScreenOutput() const {
    return {1.0f,
            {0.0f, 0.0f, static_cast<float>(screenWidth_), static_cast<float>(screenHeight_)}};
}

OutputBox Renderer::WindowOutput() const {
    int width = 0;
    int height = 0;
    // The backend's size in pixels, which on a high-density display can be larger than the window
    // size that WindowToScreen asks for.
    SDL_GetRendererOutputSize(backend_, &width, &height);
    OutputBox output;
    output.box = Letterbox::Fit(static_cast<float>(screenWidth_), static_cast<float>(screenHeight_),
                                static_cast<float>(width), static_cast<float>(height));
    output.scale = output.box.width / static_cast<float>(screenWidth_);
    return output;
}

void Renderer::Record(Color clear, OutputBox output) {
    frame_.Clear();
    frame_.clear = clear;
    clipStack_.clear();
    scrollOrigin_.reset();
    output_ = output;

    // A copy, so that passes may add or remove passes while they run without disturbing this loop.
    std::vector<std::pair<std::pair<int, int>, Pass>> passes;
    for (const auto& [id, registered] : Passes()) {
        passes.push_back({{registered.order, id}, registered.pass});
    }
    // Only the keys are compared, since the passes themselves have no order.
    std::sort(passes.begin(), passes.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });

    current = this;
    for (auto& [key, pass] : passes) {
        if (!Passes().contains(key.second)) {
            continue;  // removed by an earlier pass
        }
        // A name of its own: clang before 16 cannot capture a structured binding.
        const Pass& draw = pass;
        RunStep("render pass", "renderer", [&] { draw(*this); });
        // A clip or layer that a pass left open ends with it and does not cut or shift what the
        // next one draws.
        clipStack_.clear();
        scrollOrigin_.reset();
    }
    current = nullptr;
    frame_.Batch();
}

PixelRect Renderer::OutputPixels() const {
    if (window_ == nullptr) {
        return {0, 0, screenWidth_, screenHeight_};
    }
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(backend_, &width, &height);
    return {0, 0, width, height};
}

bool Renderer::DrawFrame(Color clear) {
    Record(clear, window_ != nullptr ? WindowOutput() : ScreenOutput());
    const PixelRect whole = OutputPixels();
    // The whole output is the starting answer; it is narrowed only when the frame on show is known
    // and was drawn for the same output.
    Damage changed;
    changed.Add(whole);
    if (shownValid_ && output_ == shownOutput_) {
        // Goes before the comparison, because it sets the shown layer's offset to the new one.
        // Otherwise every scroll would look like a moved layer and be drawn again whole.
        const std::optional<Damage> moved = MoveScrolledPixels();
        // VisibleMove is divided by the scale to turn output pixels into the screen pixels that
        // corners are compared in: at scale 2 the tolerance is half as large.
        std::optional<Damage> seen =
            frame_.KeepWhatLooksShown(shown_, output_, VisibleMove / output_.scale);
        // If the comparison answers none, the whole output is drawn and the damage left by the
        // move is covered anyway.
        if (seen && moved) {
            for (const PixelRect& rect : moved->rects()) {
                seen->Add(rect);
            }
        }
        if (seen) {
            changed = seen->Within(whole);
        }
    }
    if (changed.Empty()) {
        return false;
    }
    // shown_ now holds the frame about to be drawn, and frame_ the old list, which the next Record
    // clears and fills again.
    std::swap(frame_, shown_);
    // Asked before the fields below are updated, since the answer depends on the previous frame's
    // size and validity. It may also create target_, which the next test reads.
    const bool keeps = KeepsFrame();
    // Kept in a texture, a frame that changed for the most part (a scroll, a popup's fade)
    // goes straight to the window: keeping it would cost a copy of the whole window more. The
    // kept frame is then out of date and is drawn whole when the next smaller change comes.
    drawnStraight_ = window_ != nullptr && keeping_ != FrameKeeping::WindowBuffer &&
                     (target_ == nullptr || 2 * changed.Area() > whole.Area());
    // With no earlier pixels to draw over, a partial redraw would leave the rest of the output
    // undefined.
    if (!keeps || drawnStraight_) {
        changed = Damage();
        changed.Add(whole);
    }
    // A null target is the backend's own: the canvas or the window's buffer.
    SDL_SetRenderTarget(backend_, drawnStraight_ ? nullptr : target_);
    for (const PixelRect& rect : changed.rects()) {
        Replay(shown_, output_, rect);
    }
    SDL_SetRenderTarget(backend_, nullptr);
    // A frame drawn straight to the window leaves the texture a frame behind, so it may not be
    // built upon.
    targetHolds_ = target_ != nullptr && !drawnStraight_;
    bufferSize_ = whole;
    // Added up rather than replaced, so that several frames drawn before one Present are all
    // shown.
    for (const PixelRect& rect : changed.rects()) {
        unshown_.Add(rect);
    }
    shownOutput_ = output_;
    shownValid_ = true;
    lastDamage_ = changed;
    ++drawnFrames_;
    return true;
}

// Answers none when no pixels were moved. Once they have been, it must answer the damage, because
// the pixels on show have changed.
std::optional<Damage> Renderer::MoveScrolledPixels() {
    // A kept texture is copied whole anyway, and a frame kept nowhere is drawn whole.
    const bool movable = window_ == nullptr || keeping_ == FrameKeeping::WindowBuffer;
    if (!movable || !frame_.scroll || !shown_.scroll ||
        !(frame_.scroll->view == shown_.scroll->view) ||
        frame_.scroll->offset == shown_.scroll->offset) {
        return std::nullopt;
    }
    const Vector2 by = frame_.scroll->offset - shown_.scroll->offset;
    const float dx = by.x * output_.scale;
    // Content that rises by 5 screen pixels at scale 2 moves by -10 output rows.
    const float dy = -by.y * output_.scale;  // the output counts rows from the top
    constexpr float Whole = 0.01f;
    // PushScrollLayer rounds offsets to output pixels, so normally only float error is left here.
    // A real fraction cannot be done by copying pixels, and the layer is drawn again instead.
    if (std::abs(dx - std::round(dx)) > Whole || std::abs(dy - std::round(dy)) > Whole) {
        return std::nullopt;
    }
    const PixelRect region = frame_.ScrollPixels(output_);
    // The order matters: pixels may be moved only once KeepsFrame has confirmed that they are the
    // last frame's.
    if (!KeepsFrame() ||
        !MovePixels(region, static_cast<int>(std::round(dx)), static_cast<int>(std::round(dy)))) {
        return std::nullopt;
    }
    // Compares with the layer's old place, so it has to run before the shown offset is
    // overwritten.
    Damage left = frame_.DamageOfMovedLayer(shown_, output_, static_cast<int>(std::round(dx)),
                                            static_cast<int>(std::round(dy)));
    // The pixels on show now hold the layer where this frame has it.
    shown_.scroll->offset = frame_.scroll->offset;
    // The whole region has new pixels, including those that were only moved and are not drawn
    // again.
    unshown_.Add(region);
    return left;
}

bool Renderer::MovePixels(PixelRect region, int dx, int dy) {
    SDL_RenderFlush(backend_);  // what was drawn last is done before its pixels move
    return window_ == nullptr ? MoveSurfacePixels(*surface_, region, dx, dy)
                              : bufferShow_->Move(region, dx, dy);
}

void Renderer::SetScreenSize(int screenWidth, int screenHeight) {
    if (window_ == nullptr) {
        throw std::logic_error("an offscreen renderer keeps the size of its canvas");
    }
    screenWidth_ = screenWidth;
    screenHeight_ = screenHeight;
    // What is on show was laid out for the old size; the next frame computes its output box anew
    // and is drawn whole.
    shownValid_ = false;
}

// Whether the previous frame's pixels are still there to draw over. In texture mode asking can
// also create or replace the texture.
bool Renderer::KeepsFrame() {
    if (window_ == nullptr) {
        return true;  // the software renderer's canvas keeps what was drawn on it
    }
    switch (keeping_) {
        case FrameKeeping::Nothing:
            return false;
        case FrameKeeping::WindowBuffer:
            // A window's buffer that changed size holds nothing of the frame before.
            return shownValid_ && bufferSize_ == OutputPixels();
        case FrameKeeping::Texture:
            break;
    }
    return KeepsTexture();
}

bool Renderer::KeepsTexture() {
    const PixelRect size = OutputPixels();
    // After one refusal creation is not tried again, which spares a failed attempt and a warning
    // in every frame.
    if (targetRefused_ || (target_ != nullptr && size == targetSize_)) {
        return target_ != nullptr && targetHolds_;
    }
    LoseTarget();
    target_ = SDL_CreateTexture(backend_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                size.width, size.height);
    if (target_ == nullptr) {
        Log::Warning(std::string("cannot keep the frame on show, drawing whole frames: ") +
                     SDL_GetError());
        targetRefused_ = true;
        return false;
    }
    // Copied pixel for pixel into the window: nothing to blend, nothing to filter.
    SDL_SetTextureBlendMode(target_, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(target_, SDL_ScaleModeNearest);
    targetSize_ = size;
    // The texture exists but holds no frame yet: the caller draws into it whole, and later frames
    // can build on it.
    return false;
}

void Renderer::LoseTarget() {
    if (target_ != nullptr) {
        SDL_DestroyTexture(target_);
        target_ = nullptr;
    }
    targetHolds_ = false;
    // An empty size matches no real output, so a window buffer is not taken as kept either.
    bufferSize_ = PixelRect();
    shownValid_ = false;
}

// Draws everything that falls inside one damaged rectangle, from the background up and in list
// order. Commands that overlap the rectangle are drawn again even if they did not change, since
// clearing wipes them there.
void Renderer::Replay(const DrawList& list, const OutputBox& output, PixelRect damage) {
    const PixelRect box = output.Pixels();
    const PixelRect screen = box.Intersect(damage);
    const auto sdlRect = [](PixelRect r) { return SDL_Rect{r.x, r.y, r.width, r.height}; };
    const SDL_Rect cut = sdlRect(damage);
    SDL_RenderSetClipRect(backend_, &cut);
    // The clear colour and the bars replace what is there, whatever their alpha.
    SDL_SetRenderDrawBlendMode(backend_, SDL_BLENDMODE_NONE);
    // Clearing is far cheaper than filling, but it ignores the clip: only for the whole output.
    const bool everything = damage == OutputPixels();
    // The damage reaches past the emulated screen, so part of it is bar: black goes down first,
    // then the clear colour on the screen's share.
    const bool bars = !(screen == damage);
    const auto fill = [&](const SDL_Rect& rect, bool whole) {
        if (whole) {
            SDL_RenderClear(backend_);
        } else {
            SDL_RenderFillRect(backend_, &rect);
        }
    };
    if (bars) {
        SDL_SetRenderDrawColor(backend_, 0, 0, 0, 255);
        fill(cut, everything);
    }
    const auto clear = list.clear.ToBytes();
    SDL_SetRenderDrawColor(backend_, clear[0], clear[1], clear[2], clear[3]);
    // Once bars are painted a full clear would cover them with the screen's colour, so the
    // screen's part is filled as a rectangle.
    fill(sdlRect(screen), everything && !bars);

    std::vector<SDL_Vertex> vertices;
    for (const DrawList::Command& command : list.commands) {
        const PixelRect clip =
            command.clipped ? screen.Intersect(output.Cover(command.clip)) : screen;
        if (clip.Empty() || list.Footprint(command, output).Intersect(clip).Empty()) {
            continue;  // wholly outside what is drawn again (a scrolled-away part of the map,
                       // a still part of the screen): its pictures need not even be uploaded
        }
        vertices.clear();
        for (std::size_t i = 0; i < command.vertexCount; ++i) {
            const Vertex& v = list.vertices[command.firstVertex + i];
            const SDL_FPoint at = command.scrolled && list.scroll
                                      ? ScrolledCorner(output, v.position, list.scroll->offset)
                                      : SDL_FPoint{output.X(v.position.x), output.Y(v.position.y)};
            const auto color = v.color.ToBytes();
            // Here v counts from the bottom of the picture, in SDL from the top: 0.25 becomes
            // 0.75.
            vertices.push_back(SDL_Vertex{at, SDL_Color{color[0], color[1], color[2], color[3]},
                                          SDL_FPoint{v.uv.x, 1.0f - v.uv.y}});
        }
        // Indices count from the command's own first corner, not from the start of the list, which
        // is why only that command's corners are converted.
        const int* indices = list.indices.data() + command.firstIndex;
        SDL_Texture* texture = nullptr;
        if (command.texture) {
            const int level = command.texture->LevelFor(
                Minification(*command.texture, list.vertices.data() + command.firstVertex, indices,
                             output.scale));
            texture = command.texture->Upload(*this, command.state.color, level);
            // Skipped, because SDL would take a null texture as a request for plain coloured
            // triangles.
            if (texture == nullptr) {
                continue;
            }
            SDL_SetTextureBlendMode(texture, ToSdl(command.state.blend));
        } else {
            // Without a texture SDL blends geometry by the renderer's draw mode; with one, by the
            // mode stored on the texture. Each command therefore sets the one that applies to it.
            SDL_SetRenderDrawBlendMode(backend_, ToSdl(command.state.blend));
        }
        const SDL_Rect scissor = sdlRect(clip);
        SDL_RenderSetClipRect(backend_, &scissor);
        SDL_RenderGeometry(backend_, texture, vertices.data(), static_cast<int>(vertices.size()),
                           indices, static_cast<int>(command.indexCount));
    }
    // Leaves no command's clip behind to cut later drawing.
    SDL_RenderSetClipRect(backend_, nullptr);
}

void Renderer::Present() {
    if (window_ == nullptr) {
        return;
    }
    if (keeping_ == FrameKeeping::WindowBuffer) {
        // SDL queues its drawing, so the buffer is complete only after a flush.
        SDL_RenderFlush(backend_);
        bufferShow_->Show(unshown_.rects());
        unshown_ = Damage();
        return;
    }
    // A frame drawn straight is already in the window's back buffer. Otherwise the kept texture is
    // copied whole, since a back buffer's contents cannot be relied on after a present.
    if (!drawnStraight_ && target_ != nullptr) {
        SDL_RenderCopy(backend_, target_, nullptr, nullptr);
    }
    SDL_RenderPresent(backend_);
}

// Four bytes per pixel in rows without padding, top row first; empty on failure.
std::vector<std::uint8_t> Renderer::ReadPixels() const {
    if (window_ != nullptr) {
        // The window holds the screen at the window's size only.
        Log::Error("a window keeps no picture of the whole screen; save a screenshot instead");
        return {};
    }
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(screenWidth_) * screenHeight_ * 4);
    if (SDL_RenderReadPixels(backend_, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(),
                             screenWidth_ * 4) != 0) {
        Log::Error(std::string("cannot read the screen back: ") + SDL_GetError());
        pixels.clear();
    }
    return pixels;
}

bool Renderer::SavePng(const std::string& path) const {
    std::vector<std::uint8_t> pixels = ReadPixels();
    // ReadPixels has already logged the reason.
    if (pixels.empty()) {
        return false;
    }
    // The surface borrows the memory of `pixels`, which must stay alive and unresized until the
    // surface is freed; freeing it leaves the pixels alone.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        pixels.data(), screenWidth_, screenHeight_, 32, screenWidth_ * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        Log::Error(std::string("cannot save screenshot ") + path + ": " + SDL_GetError());
        return false;
    }
    std::string problem;
    const bool saved = PngCodec::Save(*surface, path, problem);
    if (!saved) {
        Log::Error("cannot save screenshot " + path + ": " + problem);
    }
    SDL_FreeSurface(surface);
    return saved;
}

// Offscreen there are no bars and no scaling, only the flip of y: on a canvas 800 high, y = 0 at
// the top becomes 800.
Vector2 Renderer::WindowToScreen(float windowX, float windowY) const {
    if (window_ == nullptr) {
        return {windowX, static_cast<float>(screenHeight_) - windowY};
    }
    int width = 0;
    int height = 0;
    // Window units rather than output pixels; the point and the area must be in the same units for
    // the letterbox to match.
    SDL_GetWindowSize(window_, &width, &height);
    return Letterbox::AreaToScreen({windowX, windowY}, static_cast<float>(screenWidth_),
                                   static_cast<float>(screenHeight_), static_cast<float>(width),
                                   static_cast<float>(height));
}

}  // namespace Platform
