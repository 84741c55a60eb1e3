#include "Platform/Render/DrawList.h"

#include <algorithm>
#include <cmath>

namespace Platform {
namespace {

constexpr float UvTolerance = 1.0f / 4096.0f;

bool Near(Vector2 a, Vector2 b, float tolerance) {
    return std::abs(a.x - b.x) < tolerance && std::abs(a.y - b.y) < tolerance;
}

bool Near(Rect a, Rect b, float tolerance) {
    return Near(Vector2{a.x, a.y}, Vector2{b.x, b.y}, tolerance) &&
           Near(Vector2{a.xMax(), a.yMax()}, Vector2{b.xMax(), b.yMax()}, tolerance);
}

bool SameBytes(Color a, Color b) {
    return a == b || a.ToBytes() == b.ToBytes();
}

bool LooksSame(const Vertex& a, const Vertex& b, float tolerance) {
    return Near(a.position, b.position, tolerance) && SameBytes(a.color, b.color) &&
           Near(a.uv, b.uv, UvTolerance);
}

// Screen-pixel bounds of corners, grown point by point.
struct Bounds {
    float left = 0.0f;
    float bottom = 0.0f;
    float right = -1.0f;
    float top = -1.0f;

    void Add(Vector2 p) {
        if (right < left) {
            left = right = p.x;
            bottom = top = p.y;
            return;
        }
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        bottom = std::min(bottom, p.y);
        top = std::max(top, p.y);
    }
    PixelRect Cover(const OutputBox& output) const {
        if (right < left) {
            return {};
        }
        return PixelRect::Covering(output.X(left), output.Y(top), output.X(right),
                                   output.Y(bottom));
    }
};

}  // namespace

PixelRect PixelRect::Covering(float left, float top, float right, float bottom) {
    // A pixel is drawn when its centre is inside, so an edge a hair past a whole pixel does
    // not reach into the next one.
    const int x = static_cast<int>(std::floor(left + 0.001f));
    const int y = static_cast<int>(std::floor(top + 0.001f));
    const int xMax = static_cast<int>(std::ceil(right - 0.001f));
    const int yMax = static_cast<int>(std::ceil(bottom - 0.001f));
    return {x, y, std::max(0, xMax - x), std::max(0, yMax - y)};
}

PixelRect PixelRect::Intersect(PixelRect other) const {
    const int left = std::max(x, other.x);
    const int top = std::max(y, other.y);
    const int right = std::min(x + width, other.x + other.width);
    const int bottom = std::min(y + height, other.y + other.height);
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

PixelRect PixelRect::Union(PixelRect other) const {
    if (other.Empty()) {
        return *this;
    }
    if (Empty()) {
        return other;
    }
    const int left = std::min(x, other.x);
    const int top = std::min(y, other.y);
    const int right = std::max(x + width, other.x + other.width);
    const int bottom = std::max(y + height, other.y + other.height);
    return {left, top, right - left, bottom - top};
}

PixelRect OutputBox::Cover(Rect screen) const {
    return PixelRect::Covering(X(screen.x), Y(screen.yMax()), X(screen.xMax()), Y(screen.y));
}

PixelRect OutputBox::Pixels() const {
    return PixelRect::Covering(box.x, box.y, box.xMax(), box.yMax());
}

void DrawList::Clear() {
    commands.clear();
    vertices.clear();
    indices.clear();
}

void DrawList::Add(const std::shared_ptr<const Texture>& texture, DrawState state,
                   std::optional<Rect> clip, std::span<const Vertex> added,
                   std::span<const int> addedIndices) {
    if (added.empty() || addedIndices.empty()) {
        return;
    }
    const bool clipped = clip.has_value();
    const Rect clipRect = clip.value_or(Rect{});
    const bool joins = !commands.empty() && commands.back().texture == texture &&
                       commands.back().state == state && commands.back().clipped == clipped &&
                       commands.back().clip == clipRect;
    if (!joins) {
        Command command;
        command.texture = texture;
        command.state = state;
        command.clipped = clipped;
        command.clip = clipRect;
        command.firstVertex = vertices.size();
        command.firstIndex = indices.size();
        commands.push_back(std::move(command));
    }
    Command& command = commands.back();
    const int offset = static_cast<int>(command.vertexCount);
    vertices.insert(vertices.end(), added.begin(), added.end());
    for (int index : addedIndices) {
        indices.push_back(index + offset);
    }
    command.vertexCount += added.size();
    command.indexCount += addedIndices.size();
}

PixelRect DrawList::Footprint(const Command& command, const OutputBox& output) const {
    Bounds bounds;
    for (std::size_t i = 0; i < command.vertexCount; ++i) {
        bounds.Add(vertices[command.firstVertex + i].position);
    }
    PixelRect reach = bounds.Cover(output).Intersect(output.Pixels());
    return command.clipped ? reach.Intersect(output.Cover(command.clip)) : reach;
}

bool DrawList::SameShape(const DrawList& other) const {
    if (!SameBytes(clear, other.clear) || commands.size() != other.commands.size() ||
        vertices.size() != other.vertices.size() || indices != other.indices) {
        return false;
    }
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const Command& a = commands[i];
        const Command& b = other.commands[i];
        if (a.firstVertex != b.firstVertex || a.vertexCount != b.vertexCount ||
            a.firstIndex != b.firstIndex || a.indexCount != b.indexCount) {
            return false;
        }
    }
    return true;
}

std::optional<PixelRect> DrawList::TakeVisibleChanges(const DrawList& next, const OutputBox& output,
                                                      float tolerance) {
    if (!SameShape(next)) {
        return std::nullopt;
    }
    PixelRect damage;
    for (std::size_t i = 0; i < commands.size(); ++i) {
        Command& shown = commands[i];
        const Command& coming = next.commands[i];
        if (shown.texture == coming.texture && shown.state == coming.state &&
            shown.clipped == coming.clipped &&
            (!shown.clipped || Near(shown.clip, coming.clip, tolerance))) {
            damage = damage.Union(TakeChangedTriangles(next, i, output, tolerance));
            continue;
        }
        // A new picture, state or clip: the whole command, where it was and where it goes.
        damage = damage.Union(Footprint(shown, output));
        shown = coming;
        std::copy_n(next.vertices.begin() + static_cast<std::ptrdiff_t>(coming.firstVertex),
                    coming.vertexCount,
                    vertices.begin() + static_cast<std::ptrdiff_t>(shown.firstVertex));
        damage = damage.Union(Footprint(shown, output));
    }
    return damage;
}

PixelRect DrawList::TakeChangedTriangles(const DrawList& next, std::size_t command,
                                         const OutputBox& output, float tolerance) {
    const Command& shown = commands[command];
    Vertex* mine = vertices.data() + shown.firstVertex;
    const Vertex* theirs = next.vertices.data() + shown.firstVertex;
    changed_.assign(shown.vertexCount, 0);
    bool any = false;
    for (std::size_t i = 0; i < shown.vertexCount; ++i) {
        changed_[i] = LooksSame(mine[i], theirs[i], tolerance) ? 0 : 1;
        any = any || changed_[i] != 0;
    }
    if (!any) {
        return {};
    }
    // A triangle with a changed corner is drawn again: it lies within the bounds of its old
    // corners and its new ones together.
    PixelRect damage;
    const int* triangle = indices.data() + shown.firstIndex;
    for (std::size_t t = 0; t + 2 < shown.indexCount; t += 3, triangle += 3) {
        if (changed_[triangle[0]] == 0 && changed_[triangle[1]] == 0 &&
            changed_[triangle[2]] == 0) {
            continue;
        }
        Bounds bounds;
        for (int corner = 0; corner < 3; ++corner) {
            bounds.Add(mine[triangle[corner]].position);
            bounds.Add(theirs[triangle[corner]].position);
        }
        damage = damage.Union(bounds.Cover(output));
    }
    for (std::size_t i = 0; i < shown.vertexCount; ++i) {
        if (changed_[i] != 0) {
            mine[i] = theirs[i];
        }
    }
    PixelRect reach = damage.Intersect(output.Pixels());
    return shown.clipped ? reach.Intersect(output.Cover(shown.clip)) : reach;
}

}  // namespace Platform
