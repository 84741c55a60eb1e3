#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "Platform/Base/Math.h"
#include "Platform/Render/Damage.h"

namespace Platform {

class Texture;

// How a draw mixes with what is already on the screen.
enum class BlendMode { Alpha, Additive, Multiply, Opaque };

// How a texture's colours are taken: as they are, or desaturated (a greyed-out control).
enum class ColorMode { Normal, Grey };

struct DrawState {
    BlendMode blend = BlendMode::Alpha;
    ColorMode color = ColorMode::Normal;
    constexpr bool operator==(const DrawState&) const = default;
};

// One corner of a triangle. Positions are emulated-screen pixels with the origin at the lower
// left, the same frame as Input's pointer. uv (0, 0) is the lower-left corner of the picture.
struct Vertex {
    Vector2 position;
    Color color;
    Vector2 uv;
    constexpr bool operator==(const Vertex&) const = default;
};

// Where the emulated screen lands in the output: output pixels per screen pixel, and the
// screen's rectangle in output pixels from the top left.
struct OutputBox {
    float scale = 1.0f;
    Rect box;

    // A screen point (origin bottom left) in output pixels (origin top left).
    float X(float screenX) const { return box.x + screenX * scale; }
    float Y(float screenY) const { return box.yMax() - screenY * scale; }
    // The output pixels a screen rectangle reaches into.
    PixelRect Cover(Rect screen) const;
    // The output pixels the screen reaches into.
    PixelRect Pixels() const;
    bool operator==(const OutputBox&) const = default;
};

// What the passes asked to draw in one frame, in drawing order: batches of triangles, each with
// one texture, state and clip. The list is kept for the frame on show, so the next frame can be
// compared with it and only what changed visibly is drawn again.
class DrawList {
public:
    struct Command {
        std::shared_ptr<const Texture> texture;
        DrawState state;
        bool clipped = false;
        Rect clip;
        // Drawn in the scrolled layer: its corners are the layer's own, the clip the screen's.
        bool scrolled = false;
        std::size_t firstVertex = 0;
        std::size_t vertexCount = 0;
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;
    };

    // A part of the screen whose draws all move together (a scroll view's content): they are
    // recorded relative to the layer, so a frame that only scrolled compares as unchanged
    // inside it, and the pixels on show can be moved instead of drawn again.
    struct ScrollLayer {
        Rect view;       // screen pixels the layer is cut to
        Vector2 offset;  // screen pixels from the layer's corners to the screen's
        bool operator==(const ScrollLayer&) const = default;
    };

    Color clear;
    std::optional<ScrollLayer> scroll;
    std::vector<Command> commands;
    std::vector<Vertex> vertices;
    std::vector<int> indices;

    void Clear();
    // Appends triangles, joining them to the last command when texture, state, clip and layer
    // agree. Scrolled vertices are the scroll layer's own.
    void Add(const std::shared_ptr<const Texture>& texture, DrawState state,
             std::optional<Rect> clip, bool scrolled, std::span<const Vertex> vertices,
             std::span<const int> indices);

    // Where a corner of a command lies on the screen.
    Vector2 ScreenPosition(const Command& command, const Vertex& vertex) const {
        return command.scrolled && scroll ? vertex.position + scroll->offset : vertex.position;
    }

    // Gathers the commands of one picture, state and clip into one where the draws between
    // them do not overlap, so the same pixels come out of fewer texture switches. A board draws
    // each tile's picture in turn: drawn as they come, every tile would switch the texture, and
    // a software GPU keeps a copy of its texture state for every switch in a frame.
    void Batch();

    // The output pixels a command can touch: its corners' bounds cut to its clip and the screen.
    PixelRect Footprint(const Command& command, const OutputBox& output) const;

    // This list was just recorded; `shown` is the frame on show, for the same output. Where a
    // part of this list looks the same as on show (no corner moved by `tolerance` screen pixels,
    // colours the same to the byte), it takes the shown numbers exactly, so that once the answer
    // is drawn this list is what the screen shows and small moves add up until they are seen.
    // Answers the output pixels the visible changes touch, where they were and where they go
    // (empty when nothing changed that can be seen), or none when the whole screen must be
    // drawn (a new clear colour). Scrolled commands compare in the layer's own corners; a layer
    // that moved or changed its view is drawn again whole.
    std::optional<Damage> KeepWhatLooksShown(const DrawList& shown, const OutputBox& output,
                                             float tolerance);

    // The output pixels the scroll layer's view covers, or none without a layer.
    PixelRect ScrollPixels(const OutputBox& output) const;
    // The frame on show had its scroll layer's pixels moved by (dx, dy) output pixels, to where
    // this list's layer lies: answers what the move left wrong, the strip it uncovered and
    // whatever drawn outside the layer was moved with it or now lies over moved pixels.
    Damage DamageOfMovedLayer(const DrawList& shown, const OutputBox& output, int dx, int dy) const;

private:
    // Adds the damage of a command of this list against its partner on show, the same picture
    // drawn the same way: none where it looks the same, the triangles with a corner that
    // changed, or the whole command where its shape, clip or level of detail changed.
    void KeepWhatLooksShown(std::size_t command, const DrawList& shown, std::size_t shownCommand,
                            const OutputBox& output, float tolerance, Damage& damage);

    // The damage of a command that gained or lost triangles (a tile gone from a batch of one
    // picture): its triangles pair up from both ends while they are exactly the same, and the
    // rest is drawn again where it was and where it goes.
    void AddReshaped(std::size_t command, const DrawList& shown, std::size_t shownCommand,
                     const OutputBox& output, Damage& damage) const;

    std::vector<char> changed_;  // per corner of the command being compared; kept for its memory
};

}  // namespace Platform
