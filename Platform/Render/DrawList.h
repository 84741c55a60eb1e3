#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "Platform/Base/Math.h"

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

// A rectangle of whole output pixels, x and y from the top left.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    // The smallest rectangle of whole pixels that holds the corners (top left, bottom right).
    static PixelRect Covering(float left, float top, float right, float bottom);
    bool Empty() const { return width <= 0 || height <= 0; }
    PixelRect Intersect(PixelRect other) const;
    // The smallest rectangle that holds both; an empty one adds nothing.
    PixelRect Union(PixelRect other) const;
    bool operator==(const PixelRect&) const = default;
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
        std::size_t firstVertex = 0;
        std::size_t vertexCount = 0;
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;
    };

    Color clear;
    std::vector<Command> commands;
    std::vector<Vertex> vertices;
    std::vector<int> indices;

    void Clear();
    // Appends triangles, joining them to the last command when texture, state and clip agree.
    void Add(const std::shared_ptr<const Texture>& texture, DrawState state,
             std::optional<Rect> clip, std::span<const Vertex> vertices,
             std::span<const int> indices);

    // The output pixels a command can touch: its corners' bounds cut to its clip and the screen.
    PixelRect Footprint(const Command& command, const OutputBox& output) const;

    // This list is the frame on show; `next` the one just recorded for the same output. Takes
    // over every change of `next` that can be seen (a corner moved by `tolerance` screen pixels
    // or more, a colour byte, a picture, a state or a clip), leaving alone what looks the same,
    // so the list stays exactly what is on show once the answer is drawn. Answers the output
    // pixels those changes touch, before and after (empty when nothing visible changed), or
    // none when the frames are built differently and the whole screen must be drawn from
    // `next`; this list is then left as it was.
    std::optional<PixelRect> TakeVisibleChanges(const DrawList& next, const OutputBox& output,
                                                float tolerance);

private:
    bool SameShape(const DrawList& other) const;
    // The damage of a command whose texture, state and clip stayed: the triangles that have a
    // corner that changed visibly, where they were and where they go.
    PixelRect TakeChangedTriangles(const DrawList& next, std::size_t command,
                                   const OutputBox& output, float tolerance);

    std::vector<char> changed_;  // per corner of the command being compared; kept for its memory
};

}  // namespace Platform
