/*
 * Records triangles as commands over shared vertex and index arrays, then works out which output
 * pixels differ from a list already shown. Add appends and joins neighbours of one kind, and Batch
 * reorders commands to join more of them where the picture allows it. KeepWhatLooksShown pairs the
 * commands of two lists, collects damage for what differs and copies the shown numbers over what
 * looks the same. DamageOfMovedLayer covers the other case, where the pixels of the scrolled view
 * were moved along. Indices count from their command's first vertex throughout.
 */
#include "Platform/Render/DrawList.h"

#include <algorithm>
#include <cmath>

namespace Platform {
namespace {

constexpr float UvTolerance = 1.0f / 4096.0f;

// The comparison is strict, so with a tolerance of 0 even equal points are not near.
bool Near(Vector2 a, Vector2 b, float tolerance) {
    return std::abs(a.x - b.x) < tolerance && std::abs(a.y - b.y) < tolerance;
}

// Compares opposite corners, so a change of size counts as much as a change of place.
bool Near(Rect a, Rect b, float tolerance) {
    return Near(Vector2{a.x, a.y}, Vector2{b.x, b.y}, tolerance) &&
           Near(Vector2{a.xMax(), a.yMax()}, Vector2{b.xMax(), b.yMax()}, tolerance);
}

// Colours that differ only by less than a byte step end up as the same bytes and count as equal.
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
    // A right edge below the left one marks bounds without points. The first Add replaces all four
    // numbers, so the zeros never stretch the bounds towards the origin.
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
    // Edges that only touch count as overlapping, and bounds without points overlap nothing.
    bool Overlaps(const Bounds& other) const {
        return right >= left && other.right >= other.left && left <= other.right &&
               other.left <= right && bottom <= other.top && other.bottom <= top;
    }
    PixelRect Cover(const OutputBox& output) const {
        if (right < left) {
            return {};
        }
        // Screen y grows upwards and output y downwards, so the top edge goes in as the smaller
        // output y.
        return PixelRect::Covering(output.X(left), output.Y(top), output.X(right),
                                   output.Y(bottom));
    }
};

}  // namespace

PixelRect OutputBox::Cover(Rect screen) const {
    return PixelRect::Covering(X(screen.x), Y(screen.yMax()), X(screen.xMax()), Y(screen.y));
}

// The box is already in output pixels with y downwards, so nothing is flipped here, unlike in
// Cover.
PixelRect OutputBox::Pixels() const {
    return PixelRect::Covering(box.x, box.y, box.xMax(), box.yMax());
}

// The clear colour is left as it was; only the scroll and the recorded drawing go.
void DrawList::Clear() {
    scroll.reset();
    commands.clear();
    vertices.clear();
    indices.clear();
}

void DrawList::Add(const std::shared_ptr<const Texture>& texture, DrawState state,
                   std::optional<Rect> clip, bool scrolled, std::span<const Vertex> added,
                   std::span<const int> addedIndices) {
    if (added.empty() || addedIndices.empty()) {
        return;
    }
    const bool clipped = clip.has_value();
    // Without a clip the rectangle is always the default one, so comparing clips below cannot
    // separate two unclipped commands.
    const Rect clipRect = clip.value_or(Rect{});
    // Only the last command can grow. That keeps the drawing order and keeps each command's
    // vertices and indices in one unbroken run, which firstVertex and firstIndex rely on.
    const bool joins = !commands.empty() && commands.back().texture == texture &&
                       commands.back().state == state && commands.back().clipped == clipped &&
                       commands.back().clip == clipRect && commands.back().scrolled == scrolled;
    if (!joins) {
        Command command;
        command.texture = texture;
        command.state = state;
        command.clipped = clipped;
        command.clip = clipRect;
        command.scrolled = scrolled;
        command.firstVertex = vertices.size();
        command.firstIndex = indices.size();
        commands.push_back(std::move(command));
    }
    Command& command = commands.back();
    // Added indices count from 0 within their own vertices. After a first quad of 4 vertices, a
    // second quad's 0, 1, 2 become 4, 5, 6.
    const int offset = static_cast<int>(command.vertexCount);
    vertices.insert(vertices.end(), added.begin(), added.end());
    for (int index : addedIndices) {
        indices.push_back(index + offset);
    }
    command.vertexCount += added.size();
    command.indexCount += addedIndices.size();
}

void DrawList::Batch() {
    // Add has already joined equal neighbours, so it takes at least three commands, such as A B A,
    // for a join to be left.
    if (commands.size() < 3) {
        return;
    }
    std::vector<Bounds> reach(commands.size());
    for (std::size_t c = 0; c < commands.size(); ++c) {
        for (std::size_t i = 0; i < commands[c].vertexCount; ++i) {
            reach[c].Add(ScreenPosition(commands[c], vertices[commands[c].firstVertex + i]));
        }
    }
    // Each group is drawn where its first command was; a command joins the latest group of its
    // kind when it overlaps nothing drawn after that group, else it starts a group of its own.
    // Touching bounds count as overlapping, and the search gives up after a few hundred
    // bounds, so a crowded frame costs little and stays as recorded.
    constexpr int MostBoundsTried = 256;
    std::vector<std::vector<std::size_t>> groups;
    for (std::size_t c = 0; c < commands.size(); ++c) {
        const Command& command = commands[c];
        std::optional<std::size_t> target;
        int tried = 0;
        // Walks back from the latest group. Joining group g draws the command before every group
        // after g, so each of those must be found clear first. For A B A, the last A joins the
        // first if it does not overlap B, giving A A B; otherwise all three stay.
        for (std::size_t g = groups.size(); g-- > 0 && tried <= MostBoundsTried;) {
            const Command& kind = commands[groups[g].front()];
            if (kind.texture == command.texture && kind.state == command.state &&
                kind.clipped == command.clipped && kind.clip == command.clip &&
                kind.scrolled == command.scrolled) {
                target = g;
                break;
            }
            const bool blocked =
                std::any_of(groups[g].begin(), groups[g].end(), [&](std::size_t member) {
                    // Counts bounds, not groups. The limit is looked at between groups, so a large
                    // group is still tested to its end or to its first overlap.
                    ++tried;
                    return reach[member].Overlaps(reach[c]);
                });
            if (blocked) {
                break;
            }
        }
        if (target) {
            groups[*target].push_back(c);
        } else {
            groups.push_back({c});
        }
    }
    // Each command got a group of its own, so the arrays are already in the right order and need
    // no copying.
    if (groups.size() == commands.size()) {
        return;
    }
    std::vector<Command> batched;
    std::vector<Vertex> batchedVertices;
    std::vector<int> batchedIndices;
    batched.reserve(groups.size());
    batchedVertices.reserve(vertices.size());
    batchedIndices.reserve(indices.size());
    for (const std::vector<std::size_t>& group : groups) {
        // The first member supplies texture, state, clip and scrolled, which all members share;
        // ranges are counted anew in the new arrays.
        Command merged = commands[group.front()];
        merged.firstVertex = batchedVertices.size();
        merged.firstIndex = batchedIndices.size();
        merged.vertexCount = 0;
        merged.indexCount = 0;
        for (const std::size_t member : group) {
            const Command& part = commands[member];
            const auto first = vertices.begin() + static_cast<std::ptrdiff_t>(part.firstVertex);
            batchedVertices.insert(batchedVertices.end(), first,
                                   first + static_cast<std::ptrdiff_t>(part.vertexCount));
            for (std::size_t i = 0; i < part.indexCount; ++i) {
                // Adds the vertices merged before this part, so the count must grow only after the
                // part's indices are written. With 4 vertices merged, index 2 becomes 6.
                batchedIndices.push_back(indices[part.firstIndex + i] +
                                         static_cast<int>(merged.vertexCount));
            }
            merged.vertexCount += part.vertexCount;
            merged.indexCount += part.indexCount;
        }
        batched.push_back(std::move(merged));
    }
    commands.swap(batched);
    vertices.swap(batchedVertices);
    indices.swap(batchedIndices);
}

// The output pixels a command can touch: the bounds of its corners, cut to the output and to its
// clip. It may take in pixels between triangles that none of them draws.
PixelRect DrawList::Footprint(const Command& command, const OutputBox& output) const {
    Bounds bounds;
    for (std::size_t i = 0; i < command.vertexCount; ++i) {
        bounds.Add(ScreenPosition(command, vertices[command.firstVertex + i]));
    }
    PixelRect reach = bounds.Cover(output).Intersect(output.Pixels());
    return command.clipped ? reach.Intersect(output.Cover(command.clip)) : reach;
}

// An empty rectangle when the list has no scroll.
PixelRect DrawList::ScrollPixels(const OutputBox& output) const {
    return scroll ? output.Cover(scroll->view).Intersect(output.Pixels()) : PixelRect();
}

// Assumes the shown pixels of the view were already moved by dx, dy. What is left to draw is the
// uncovered strip, and whatever does not scroll, since its pixels were carried along too.
Damage DrawList::DamageOfMovedLayer(const DrawList& shown, const OutputBox& output, int dx,
                                    int dy) const {
    const PixelRect view = ScrollPixels(output);
    const auto moved = [&](PixelRect r) {
        return PixelRect{r.x + dx, r.y + dy, r.width, r.height};
    };
    Damage damage;
    // What was moved in from outside the view, the strip the scroll uncovered.
    const PixelRect kept = view.Intersect(moved(view));
    // The strips above, below, left and right of the kept part. For a view of 100 by 200 at 0, 0
    // and dy 10, kept starts at y 10 and is 190 high, so only the top strip, 100 by 10, has any
    // area.
    for (const PixelRect& strip :
         {PixelRect{view.x, view.y, view.width, kept.y - view.y},
          PixelRect{view.x, kept.y + kept.height, view.width,
                    view.y + view.height - kept.y - kept.height},
          PixelRect{view.x, kept.y, kept.x - view.x, kept.height},
          PixelRect{kept.x + kept.width, kept.y, view.x + view.width - kept.x - kept.width,
                    kept.height}}) {
        // A move as large as the view keeps nothing; the strips' numbers then mean nothing and the
        // whole view is taken.
        damage.Add(kept.Empty() ? view : strip);
    }
    // Triangle by triangle: the docks of a screen are one batch of one picture, whose bounds
    // would take in the whole screen between them.
    const auto addUnscrolled = [&](const DrawList& list, bool wasMoved) {
        for (const Command& command : list.commands) {
            if (command.scrolled) {
                continue;
            }
            const PixelRect reach = list.Footprint(command, output);
            for (std::size_t t = 0; t + 2 < command.indexCount; t += 3) {
                Bounds bounds;
                for (std::size_t k = 0; k < 3; ++k) {
                    const std::size_t corner =
                        command.firstVertex +
                        static_cast<std::size_t>(list.indices[command.firstIndex + t + k]);
                    bounds.Add(list.ScreenPosition(command, list.vertices[corner]));
                }
                const PixelRect drawn = bounds.Cover(output).Intersect(reach).Intersect(view);
                // An unscrolled picture of the shown list left a copy at its moved place, which
                // must be painted over. Only the part inside the view moved, and only what landed
                // inside it counts, hence both cuts.
                damage.Add(wasMoved ? moved(drawn).Intersect(view) : drawn);
            }
        }
    };
    // The shown list gives the stale copies, this list the places where its unscrolled pictures
    // belong now. Both are needed even when those pictures did not change.
    addUnscrolled(shown, true);
    addUnscrolled(*this, false);
    return damage;
}

// Gives the pixels to draw again, or nullopt when the clear colour changed and nothing shown can
// be kept. It also changes this list: parts within the tolerance take the shown list's numbers.
std::optional<Damage> DrawList::KeepWhatLooksShown(const DrawList& shown, const OutputBox& output,
                                                   float tolerance) {
    if (!SameBytes(clear, shown.clear)) {
        return std::nullopt;
    }
    // Commands pair up from the front and from the back while they draw the same picture the
    // same way; what lies between went away or came new. Any pairing draws the right picture,
    // since a pair that looks different is drawn again where it was and where it goes; pairing
    // from both ends keeps the damage of a sprite that appears or goes close to its place.
    const std::size_t mine = commands.size();
    const std::size_t theirs = shown.commands.size();
    // Clips are left out of the test, since the function for a single pair compares them and
    // damages both places if they differ.
    const auto pairs = [&](std::size_t a, std::size_t b) {
        return commands[a].texture == shown.commands[b].texture &&
               commands[a].state == shown.commands[b].state &&
               commands[a].clipped == shown.commands[b].clipped &&
               commands[a].scrolled == shown.commands[b].scrolled;
    };
    std::size_t front = 0;
    while (front < mine && front < theirs && pairs(front, front)) {
        ++front;
    }
    std::size_t back = 0;
    // Counting front in keeps a command from being paired twice. With A B C shown and A X B C now,
    // front is 1 and back is 2, which leaves only X between.
    while (front + back < mine && front + back < theirs &&
           pairs(mine - 1 - back, theirs - 1 - back)) {
        ++back;
    }
    Damage damage;
    // Scrolled commands are still paired below, so that their numbers are compared and taken over
    // as well.
    if (!(scroll == shown.scroll)) {
        // The scrolled layer moved on the screen without its pixels being moved along: all of
        // it is drawn again, where it was and where it goes.
        for (const Command& command : commands) {
            if (command.scrolled) {
                damage.Add(Footprint(command, output));
            }
        }
        for (const Command& command : shown.commands) {
            if (command.scrolled) {
                damage.Add(shown.Footprint(command, output));
            }
        }
    }
    // Written as i + back because these are unsigned counts. Commands left over in this list are
    // damaged where they appear, those of the shown list where they have to vanish.
    for (std::size_t i = front; i + back < mine; ++i) {
        damage.Add(Footprint(commands[i], output));
    }
    for (std::size_t i = front; i + back < theirs; ++i) {
        damage.Add(shown.Footprint(shown.commands[i], output));
    }
    for (std::size_t i = 0; i < front; ++i) {
        KeepWhatLooksShown(i, shown, i, output, tolerance, damage);
    }
    // Pairs from the back are counted from each list's end, since the lists may differ in length:
    // i of 1 is the last command of both.
    for (std::size_t i = 1; i <= back; ++i) {
        KeepWhatLooksShown(mine - i, shown, theirs - i, output, tolerance, damage);
    }
    return damage;
}

// Handles one pair, from the cheapest answer to the dearest: nothing changed, some triangles
// changed, or the whole command in both places. Corners that look the same take the shown numbers,
// so what is drawn again meets the kept pixels without a shift.
void DrawList::KeepWhatLooksShown(std::size_t command, const DrawList& shown,
                                  std::size_t shownCommand, const OutputBox& output,
                                  float tolerance, Damage& damage) {
    Command& next = commands[command];
    const Command& old = shown.commands[shownCommand];
    const auto nextIndices = indices.begin() + static_cast<std::ptrdiff_t>(next.firstIndex);
    const auto oldIndices = shown.indices.begin() + static_cast<std::ptrdiff_t>(old.firstIndex);
    const auto whole = [&] {
        damage.Add(Footprint(next, output));
        damage.Add(shown.Footprint(old, output));
    };
    if (next.clipped && !Near(next.clip, old.clip, tolerance)) {
        whole();
        return;
    }
    // The index counts are compared before std::equal, which would otherwise read past the old
    // command's indices.
    if (next.vertexCount != old.vertexCount || next.indexCount != old.indexCount ||
        !std::equal(nextIndices, nextIndices + static_cast<std::ptrdiff_t>(next.indexCount),
                    oldIndices)) {
        AddReshaped(command, shown, shownCommand, output, damage);
        return;
    }
    // Done only after the shapes are known to match: AddReshaped keeps this list's numbers and has
    // to see the clip as it was recorded.
    next.clip = old.clip;
    Vertex* nextCorners = vertices.data() + next.firstVertex;
    const Vertex* oldCorners = shown.vertices.data() + old.firstVertex;
    // changed_ has one entry for each vertex of this command and is filled anew for each pair, so
    // nothing carries over from the last one.
    changed_.assign(next.vertexCount, 0);
    bool any = false;
    for (std::size_t i = 0; i < next.vertexCount; ++i) {
        changed_[i] = LooksSame(nextCorners[i], oldCorners[i], tolerance) ? 0 : 1;
        any = any || changed_[i] != 0;
    }
    if (!any) {
        // Copying stops slow drift from going unseen when this list is the next one shown. With a
        // tolerance of 0.1 and steps of 0.04, the distances are 0.04, 0.08 and 0.12, so the third
        // step is drawn; without the copy each step would measure 0.04.
        std::copy_n(oldCorners, next.vertexCount, nextCorners);
        return;
    }
    // A command must hold at least one whole triangle here, since its first three indices are read
    // without a check.
    const int* triangle = indices.data() + next.firstIndex;
    // The first triangle picks how finely the command's pictures are sampled, for all of it.
    if (changed_[triangle[0]] != 0 || changed_[triangle[1]] != 0 || changed_[triangle[2]] != 0) {
        whole();
        return;
    }
    // A triangle with a changed corner is drawn again: it lies within the bounds of its old
    // corners and its new ones together.
    const PixelRect reach =
        next.clipped ? output.Pixels().Intersect(output.Cover(next.clip)) : output.Pixels();
    for (std::size_t t = 0; t + 2 < next.indexCount; t += 3, triangle += 3) {
        if (changed_[triangle[0]] == 0 && changed_[triangle[1]] == 0 &&
            changed_[triangle[2]] == 0) {
            continue;
        }
        Bounds bounds;
        for (int corner = 0; corner < 3; ++corner) {
            // Old and new corners go into one rectangle, so the triangle is cleared from its old
            // place and drawn in its new one by the same damage.
            bounds.Add(ScreenPosition(next, nextCorners[triangle[corner]]));
            bounds.Add(shown.ScreenPosition(old, oldCorners[triangle[corner]]));
        }
        damage.Add(bounds.Cover(output).Intersect(reach));
    }
    // Runs after the damage is collected. A triangle that mixes changed and unchanged corners
    // still lies inside its damage, because its old corners were counted in. Changed corners keep
    // their new numbers.
    for (std::size_t i = 0; i < next.vertexCount; ++i) {
        if (changed_[i] == 0) {
            nextCorners[i] = oldCorners[i];
        }
    }
}

// Compares two commands whose vertex or index layout differs, such as a batch that gained a quad.
// Equal triangles are matched from both ends, and only those between are damaged.
void DrawList::AddReshaped(std::size_t command, const DrawList& shown, std::size_t shownCommand,
                           const OutputBox& output, Damage& damage) const {
    const Command& next = commands[command];
    const Command& old = shown.commands[shownCommand];
    // Looks corners up through the indices and returns the vertex itself. Triangles can therefore
    // match even when vertices inserted before them shifted their indices.
    const auto corner = [](const DrawList& list, const Command& c, std::size_t t, int k) {
        return list.vertices[c.firstVertex +
                             static_cast<std::size_t>(list.indices[c.firstIndex + t * 3 + k])];
    };
    // Nothing of the shown numbers is kept here, so only a triangle that is exactly the same
    // pairs up.
    const auto same = [&](std::size_t mine, std::size_t theirs) {
        for (int k = 0; k < 3; ++k) {
            if (!(corner(*this, next, mine, k) == corner(shown, old, theirs, k))) {
                return false;
            }
        }
        return true;
    };
    const std::size_t nextTriangles = next.indexCount / 3;
    const std::size_t oldTriangles = old.indexCount / 3;
    std::size_t front = 0;
    while (front < nextTriangles && front < oldTriangles && same(front, front)) {
        ++front;
    }
    // An exact test, unlike the caller's. A clip that moved by less than the tolerance gets this
    // far, and as it is not replaced by the shown one, its edge may fall on other pixels.
    const bool clipMoved = next.clipped && !(next.clip == old.clip);
    if (front == 0 || clipMoved) {
        // The first triangle picks how finely the pictures are sampled, for all of them.
        damage.Add(Footprint(next, output));
        damage.Add(shown.Footprint(old, output));
        return;
    }
    std::size_t back = 0;
    // With a b c d shown and a b x y c d now, front and back are both 2. Only x and y are damaged,
    // and the shown list has nothing in between. The sum keeps a triangle from counting at both
    // ends.
    while (front + back < nextTriangles && front + back < oldTriangles &&
           same(nextTriangles - 1 - back, oldTriangles - 1 - back)) {
        ++back;
    }
    // One reach serves both lists, since their clips are known to be equal by now.
    const PixelRect reach =
        next.clipped ? output.Pixels().Intersect(output.Cover(next.clip)) : output.Pixels();
    const auto addTriangles = [&](const DrawList& list, const Command& c, std::size_t count) {
        for (std::size_t t = front; t + back < count; ++t) {
            Bounds bounds;
            for (int k = 0; k < 3; ++k) {
                bounds.Add(list.ScreenPosition(c, corner(list, c, t, k)));
            }
            damage.Add(bounds.Cover(output).Intersect(reach));
        }
    };
    // Triangles of this list are damaged where they are to appear, those of the shown list where
    // they must be painted over.
    addTriangles(*this, next, nextTriangles);
    addTriangles(shown, old, oldTriangles);
}

}  // namespace Platform
