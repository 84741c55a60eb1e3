/*
 * Paints the level map as one tall picture and cuts it into a picture for each segment, so the
 * road, scenery and colours run on across the cuts. Places come from the level table in map units,
 * with y up, and ToPixel turns them into pixels, with y down. PathPoints makes the road's curve,
 * and PathLine measures how far a pixel is from it, both to draw the road and to keep scenery off
 * it. Randomness comes from Scatter with fixed seeds, so the order of draws is part of the result.
 */
#include "MapSegmentArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Games/Tessel/Scripts/LevelSelect/LevelMapTable.h"
#include "Painting.h"
#include "Scatter.h"

namespace TesselCook {

namespace {

namespace Table = TesselGame::LevelMapTable;

constexpr float S = MapPixelsPerUnit;
constexpr int WidthPx = static_cast<int>(Table::SegmentWidth * S);
constexpr int HeightPx = static_cast<int>(Table::MapHeight() * S);

// Map units (x from the centre line, y up from the map's bottom) to the picture's pixels.
Point ToPixel(float x, float y) {
    // Adding half the width puts the centre line in the middle of the picture, and subtracting y
    // from the height turns the axis over: the map's top lands on row 0.
    return {(x + Table::SegmentWidth / 2.0f) * S, (Table::MapHeight() - y) * S};
}

float UnitsY(Point pixel) {
    return Table::MapHeight() - pixel.y / S;
}

// Levels count from 1, segments and slots from 0. With ten slots to a segment, level 11 would be
// (11 - 1) / 10 = segment 1, slot 0. A button's place is relative to the middle of its segment,
// moved by buttonsOffsetY. The level must lie between 1 and SegmentCount * SlotsPerSegment, since
// it indexes the tables directly.
Point ButtonUnits(int level) {
    const int segment = (level - 1) / Table::SlotsPerSegment;
    const int slot = (level - 1) % Table::SlotsPerSegment;
    const Table::SegmentFrame& frame = Table::Segments[static_cast<std::size_t>(segment)];
    const float centre = Table::SegmentBottom(segment) + frame.height / 2.0f + frame.buttonsOffsetY;
    const Table::ButtonPosition& p =
        Table::Positions[static_cast<std::size_t>(segment)][static_cast<std::size_t>(slot)];
    return {static_cast<float>(p.x), centre + p.y};
}

// Rises from 0 to 1 and is level at both ends, so blends show no crease: a quarter of the way
// gives 0.0625 * 2.5 = 0.156, halfway 0.5. Outside the range it stays at 0 or 1. The two limits
// must differ, as their difference is the divisor.
float SmoothStep(float from, float to, float x) {
    const float t = std::clamp((x - from) / (to - from), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// The path's centre line in pixels, and the distance to it with a lookup by bands of rows, so
// that each pixel measures only the few pieces of the line near it.
class PathLine {
public:
    // Needs at least one point, because the bounds start from points_[0]. Each piece of the line
    // is listed in every band touched by its rows widened by Reach at both ends: a piece from row
    // 100 to 110 covers rows 56 to 154 and goes into bands 3 to 9. A pixel's own band therefore
    // names all pieces that can be nearer than Reach.
    explicit PathLine(std::vector<Point> points) : points_(std::move(points)) {
        bands_.resize(static_cast<std::size_t>(HeightPx / BandHeight) + 1);
        bounds_ = {points_[0].x, points_[0].y, points_[0].x, points_[0].y};
        for (std::size_t i = 0; i + 1 < points_.size(); ++i) {
            const Point a = points_[i];
            const Point b = points_[i + 1];
            const int first = Band(std::min(a.y, b.y) - Reach);
            const int last = Band(std::max(a.y, b.y) + Reach);
            for (int band = first; band <= last; ++band) {
                bands_[static_cast<std::size_t>(band)].push_back(static_cast<int>(i));
            }
            bounds_ = {std::min(bounds_.left, b.x), std::min(bounds_.top, b.y),
                       std::max(bounds_.right, b.x), std::max(bounds_.bottom, b.y)};
        }
    }

    // Farther than Reach from the line every answer is at least Reach.
    float Distance(Point p) const {
        // Starting from Reach caps the answer at 44, so a pixel with no piece nearby gets exactly
        // Reach.
        float best = Reach;
        for (int index : bands_[static_cast<std::size_t>(Band(p.y))]) {
            const Point a = points_[static_cast<std::size_t>(index)];
            const Point ab = points_[static_cast<std::size_t>(index) + 1] - a;
            // This is the squared length, which the projection divides by. Two equal neighbouring
            // points make it 0, and t = 0 then measures to the point itself instead of dividing by
            // zero. Clamping t keeps the nearest spot on the piece, not on its endless extension.
            const float length = Dot(ab, ab);
            const float t = length > 0.0f ? std::clamp(Dot(p - a, ab) / length, 0.0f, 1.0f) : 0.0f;
            best = std::min(best, Length(p - (a + ab * t)));
        }
        return best;
    }
    // The shape's value is the distance less the radius, so it is negative inside. The radius must
    // stay below Reach: Distance never answers more than that, and a larger radius would cover the
    // whole bounding box. The shape keeps a pointer to this PathLine, so the line must outlive it
    // and stay where it is. Taking the offset off the pixel shifts the band by the offset, and the
    // bounds follow.
    Shape Thick(float radius, Point offset = {}) const {
        const PathLine* line = this;
        return {[line, radius, offset](Point p) { return line->Distance(p - offset) - radius; },
                Bounds{bounds_.left + offset.x, bounds_.top + offset.y, bounds_.right + offset.x,
                       bounds_.bottom + offset.y}
                    .Grown(radius + 2.0f)};
    }
    const std::vector<Point>& points() const { return points_; }

    static constexpr float Reach = 44.0f;

private:
    static constexpr float BandHeight = 16.0f;
    // Clamping gives rows above or below the picture a valid index too; the last one matches the
    // size given to bands_ in the constructor.
    static int Band(float y) {
        return std::clamp(static_cast<int>(std::floor(y / BandHeight)), 0,
                          static_cast<int>(HeightPx / BandHeight));
    }

    std::vector<Point> points_;
    std::vector<std::vector<int>> bands_;
    Bounds bounds_;
};

// Through every button in order, from the start below level 1 to the end of the road above
// level 90, as a smooth Catmull-Rom curve.
std::vector<Point> PathPoints() {
    // Two fixed points before the first button and one 180 units above the last let the road run
    // on past the buttons.
    std::vector<Point> keys{ToPixel(150.0f, 60.0f), ToPixel(120.0f, 250.0f)};
    for (int level = 1; level <= Table::SegmentCount * Table::SlotsPerSegment; ++level) {
        const Point p = ButtonUnits(level);
        keys.push_back(ToPixel(p.x, p.y));
    }
    const Point last = ButtonUnits(Table::SegmentCount * Table::SlotsPerSegment);
    keys.push_back(ToPixel(last.x, last.y + 180.0f));
    std::vector<Point> curve;
    constexpr int Steps = 8;
    for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
        // The curve between p1 and p2 also needs the keys on either side. At the two ends the end
        // key stands in for the missing neighbour, which keeps the index in range.
        const Point p0 = keys[i == 0 ? 0 : i - 1];
        const Point p1 = keys[i];
        const Point p2 = keys[i + 1];
        const Point p3 = keys[std::min(keys.size() - 1, i + 2)];
        // t runs from 0 to 7/8. At t = 0 the formula gives p1 exactly, so the curve meets each
        // button; t = 1 is left to the next pair, and the very last key is added after the loop.
        // At t = 0.5 the point is 0.5625 of p1 and of p2 less 0.0625 of p0 and of p3.
        for (int step = 0; step < Steps; ++step) {
            const float t = float(step) / Steps;
            const float t2 = t * t;
            const float t3 = t2 * t;
            curve.push_back((p1 * 2.0f + (p2 - p0) * t +
                             (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
                             (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
                            0.5f);
        }
    }
    curve.push_back(keys.back());
    return curve;
}

// --- Scenery -------------------------------------------------------------------------------

void Shadow(Image& map, Point at, float width, float softness = 4.0f) {
    map.Fill(Ellipse(at, width * 0.5f, width * 0.16f), Solid(Hex(0x000000, 0.16f)), softness);
}

void Flower(Image& map, Point c, float size, Scatter& r) {
    static const std::uint32_t petals[] = {0xFF7BA9, 0xFFFFFF, 0xFFD84D, 0xB78CFF, 0xFF9A52};
    const Colour petal = Hex(petals[r.Pick(5)]);
    // Five petals repeat every 72 degrees, so this range covers every posture. The middle is
    // painted last, over the petals' inner ends.
    const float turn = r.Next(0, 72);
    for (int i = 0; i < 5; ++i) {
        const float a = (turn + 72.0f * i) * 3.14159f / 180.0f;
        map.Fill(Circle(c + Point{std::sin(a), -std::cos(a)} * (size * 0.3f), size * 0.24f),
                 Solid(petal));
    }
    map.Fill(Circle(c, size * 0.17f), Solid(Hex(0xFFC233)));
}

void Tuft(Image& map, Point c, float size, Colour ground) {
    const Colour blade = Darker(ground, 0.22f);
    for (float dx : {-0.28f, 0.0f, 0.28f}) {
        map.Fill(Capsule(c + Point{dx * size * 0.4f, 0}, c + Point{dx * size, -size * 0.7f},
                         size * 0.07f),
                 Solid(blade));
    }
}

void Bush(Image& map, Point c, float size, Colour green) {
    Shadow(map, c + Point{0, size * 0.25f}, size * 1.1f);
    const Shape body = Union(Union(Circle(c + Point{-size * 0.3f, 0}, size * 0.32f),
                                   Circle(c + Point{size * 0.3f, 0}, size * 0.3f)),
                             Circle(c + Point{0, -size * 0.18f}, size * 0.38f));
    map.Fill(body, Solid(Darker(green, 0.12f)));
    map.Fill(Circle(c + Point{-size * 0.1f, -size * 0.3f}, size * 0.14f),
             Solid(Lighter(green, 0.35f)), 3.0f);
}

void RoundTree(Image& map, Point c, float size, Colour canopy) {
    Shadow(map, c + Point{0, size * 0.55f}, size * 0.9f);
    map.Fill(RoundedBox(c + Point{0, size * 0.3f}, size * 0.09f, size * 0.28f, size * 0.05f),
             Solid(Hex(0x8A5A35)));
    const Shape crown = Union(Union(Circle(c + Point{-size * 0.22f, -size * 0.05f}, size * 0.3f),
                                    Circle(c + Point{size * 0.22f, -size * 0.02f}, size * 0.28f)),
                              Circle(c + Point{0, -size * 0.3f}, size * 0.33f));
    // The same crown, darker and grown by 2 pixels, goes underneath and leaves an outline of that
    // width whatever the tree's size. It also covers the top of the trunk.
    map.Fill(Grown(crown, 2.0f), Solid(Darker(canopy, 0.3f)));
    map.Fill(crown, Linear(c + Point{0, -size * 0.6f}, Lighter(canopy, 0.2f),
                           c + Point{0, size * 0.3f}, Darker(canopy, 0.12f)));
    map.Fill(Circle(c + Point{-size * 0.15f, -size * 0.38f}, size * 0.1f),
             Solid(Hex(0xFFFFFF, 0.35f)), 3.0f);
}

void Pine(Image& map, Point c, float size, Colour green, bool snowy) {
    Shadow(map, c + Point{0, size * 0.55f}, size * 0.7f);
    map.Fill(RoundedBox(c + Point{0, size * 0.45f}, size * 0.07f, size * 0.14f, 2.0f),
             Solid(Hex(0x7A4E2E)));
    // The tiers go from the top down, each wider than the one before and painted over it. Each is
    // 0.42 of the size high but starts 0.28 below the last, so neighbours overlap by 0.14 and no
    // gap shows.
    for (int tier = 0; tier < 3; ++tier) {
        const float top = -size * 0.6f + tier * size * 0.28f;
        const float half = size * (0.2f + 0.09f * tier);
        const Shape layer = Grown(Polygon({c + Point{0, top}, c + Point{half, top + size * 0.42f},
                                           c + Point{-half, top + size * 0.42f}}),
                                  2.0f);
        map.Fill(layer, Solid(Darker(green, 0.05f * tier)));
        if (snowy) {
            map.Fill(Intersection(layer, Ellipse(c + Point{0, top + size * 0.05f}, half * 0.9f,
                                                 size * 0.14f)),
                     Solid(Hex(0xFFFFFF)));
        }
    }
}

void Mushroom(Image& map, Point c, float size) {
    Shadow(map, c + Point{0, size * 0.3f}, size * 0.7f);
    map.Fill(RoundedBox(c + Point{0, size * 0.12f}, size * 0.12f, size * 0.2f, size * 0.08f),
             Solid(Hex(0xFFF1DC)));
    // The box ends at the height of c, so the upper part of the ellipse remains, with a flat
    // underside.
    const Shape cap = Intersection(Ellipse(c + Point{0, -size * 0.02f}, size * 0.38f, size * 0.3f),
                                   RoundedBox(c + Point{0, -size * 0.3f}, size, size * 0.3f, 0));
    map.Fill(cap, Solid(Hex(0xE8453C)));
    for (Point d : {Point{-0.15f, -0.15f}, Point{0.14f, -0.2f}, Point{0.0f, -0.26f}}) {
        map.Fill(Circle(c + d * size, size * 0.05f), Solid(Hex(0xFFFFFF)));
    }
}

void Rock(Image& map, Point c, float size, Colour tone) {
    Shadow(map, c + Point{0, size * 0.18f}, size * 0.9f);
    map.Fill(Ellipse(c, size * 0.42f, size * 0.28f), Solid(tone));
    map.Fill(Ellipse(c + Point{-size * 0.1f, -size * 0.1f}, size * 0.18f, size * 0.08f),
             Solid(Lighter(tone, 0.4f)), 3.0f);
}

void Starfish(Image& map, Point c, float size, Scatter& r) {
    // The turn stays under 72 degrees, after which a five-pointed star looks the same. A shifted
    // soft copy serves as the shadow, which suits something lying flat on the ground.
    const Shape star = Grown(Star(c, size * 0.38f, size * 0.16f, 5, r.Next(0, 70)), size * 0.06f);
    map.Fill(Moved(star, {0, 3}), Solid(Hex(0x000000, 0.12f)), 4.0f);
    map.Fill(star, Solid(Hex(0xFF8A4C)));
    map.Fill(Circle(c, size * 0.06f), Solid(Hex(0xFFD0A8)));
}

void Shell(Image& map, Point c, float size) {
    // The circle's centre lies on the box's lower edge, so the overlap is the upper half of a
    // disc: a fan with its flat side down.
    const Shape fan = Intersection(Circle(c + Point{0, size * 0.2f}, size * 0.4f),
                                   RoundedBox(c, size * 0.5f, size * 0.2f, 0));
    map.Fill(Moved(fan, {0, 3}), Solid(Hex(0x000000, 0.12f)), 4.0f);
    map.Fill(fan, Solid(Hex(0xFFC7D6)));
    for (float dx : {-0.22f, -0.08f, 0.08f, 0.22f}) {
        map.Fill(Capsule(c + Point{0, size * 0.18f}, c + Point{dx * size * 1.4f, -size * 0.12f},
                         size * 0.02f),
                 Solid(Hex(0xE58FA8)));
    }
}

void Palm(Image& map, Point c, float size) {
    Shadow(map, c + Point{size * 0.1f, size * 0.6f}, size * 0.8f);
    Point base = c + Point{0, size * 0.6f};
    // The trunk climbs in steps of 0.2 of the size, from 0.6 below c to 0.4 above it, swaying
    // right by a sine. For i = 0 the piece has no length and makes a round foot. After the loop
    // base is the top, where the fronds start.
    for (int i = 0; i < 6; ++i) {
        const Point next = c + Point{size * 0.12f * std::sin(i * 0.5f), size * (0.6f - 0.2f * i)};
        map.Fill(Capsule(base, next, size * 0.06f), Solid(i % 2 ? Hex(0xB77B45) : Hex(0xA36A38)));
        base = next;
    }
    const Point top = base;
    for (float angle : {-70.0f, -25.0f, 20.0f, 65.0f, 110.0f, 160.0f}) {
        const float a = angle * 3.14159f / 180.0f;
        // The sine is flattened to 0.55 and pushed down by 0.15, so the fronds reach out sideways
        // and droop.
        const Point tip = top + Point{std::cos(a), std::sin(a) * 0.55f + 0.15f} * (size * 0.45f);
        const Point mid = (top + tip) * 0.5f;
        map.Fill(Turned(Ellipse(mid, size * 0.25f, size * 0.07f), mid, angle * 0.6f),
                 Solid(Hex(0x3FAE5A)));
    }
    map.Fill(Circle(top, size * 0.06f), Solid(Hex(0x7A4E2E)));
}

void Pond(Image& map, Point c, float size, Scatter& r) {
    map.Fill(Ellipse(c, size * 0.62f, size * 0.36f), Solid(Hex(0x5DB7C9)));
    map.Fill(Ellipse(c, size * 0.55f, size * 0.3f), Solid(Hex(0x74CFE0)));
    map.Fill(Outline(Ellipse(c + Point{size * 0.12f, 0}, size * 0.18f, size * 0.08f), 1.5f),
             Solid(Hex(0xFFFFFF, 0.6f)));
    // The random shift stays within 0.3 and 0.12 of the size, which keeps both pads, 0.1 in
    // radius, inside the inner water of 0.55 by 0.3.
    for (int i = 0; i < 2; ++i) {
        const Point pad = c + Point{r.Next(-0.3f, 0.3f), r.Next(-0.12f, 0.12f)} * size;
        const Shape leaf = Difference(Circle(pad, size * 0.1f),
                                      Polygon({pad, pad + Point{size * 0.12f, -size * 0.05f},
                                               pad + Point{size * 0.12f, size * 0.05f}}));
        map.Fill(leaf, Solid(Hex(0x4FA85A)));
    }
}

void Reeds(Image& map, Point c, float size) {
    for (float dx : {-0.15f, 0.0f, 0.15f}) {
        const Point foot = c + Point{dx * size, size * 0.4f};
        const Point head = c + Point{dx * size * 1.6f, -size * 0.3f + std::abs(dx) * size};
        map.Fill(Capsule(foot, head, size * 0.025f), Solid(Hex(0x5E9A45)));
        map.Fill(Ellipse(head, size * 0.05f, size * 0.12f), Solid(Hex(0x8A5A35)));
    }
}

void Leaf(Image& map, Point c, float size, Scatter& r) {
    static const std::uint32_t colours[] = {0xE8632C, 0xF2A13A, 0xC8422E, 0xF6C453};
    // Half a turn covers every posture, as an ellipse looks the same after 180 degrees. The vein
    // is laid out from the same angle, so the two must change together.
    const float angle = r.Next(0, 180);
    const Colour colour = Hex(colours[r.Pick(4)]);
    map.Fill(Turned(Ellipse(c, size * 0.3f, size * 0.13f), c, angle), Solid(colour));
    const float a = angle * 3.14159f / 180.0f;
    const Point along = Point{std::cos(a), std::sin(a)} * (size * 0.26f);
    map.Fill(Capsule(c - along, c + along, 1.0f), Solid(Darker(colour, 0.3f)));
}

void Pumpkin(Image& map, Point c, float size) {
    Shadow(map, c + Point{0, size * 0.26f}, size * 0.9f);
    // The middle lobe comes last, since it has to lie over the two darker side ones. The test
    // against 0.0f is exact because dx takes the listed values themselves.
    for (float dx : {-0.18f, 0.18f, 0.0f}) {
        map.Fill(Ellipse(c + Point{dx * size, 0}, size * 0.24f, size * 0.26f),
                 Solid(dx == 0.0f ? Hex(0xFF9A2E) : Hex(0xE9801F)));
    }
    map.Fill(
        Capsule(c + Point{0, -size * 0.22f}, c + Point{size * 0.06f, -size * 0.36f}, size * 0.04f),
        Solid(Hex(0x4F8A3A)));
}

void Cactus(Image& map, Point c, float size) {
    Shadow(map, c + Point{0, size * 0.48f}, size * 0.6f);
    const Colour green = Hex(0x4FA860);
    map.Fill(Capsule(c + Point{0, size * 0.45f}, c + Point{0, -size * 0.4f}, size * 0.12f),
             Solid(green));
    // Each arm is two capsules, one out from the trunk and one upwards, which overlap at the
    // elbow. The right arm is thinner and sits higher.
    map.Fill(Capsule(c + Point{-size * 0.12f, size * 0.05f}, c + Point{-size * 0.28f, size * 0.05f},
                     size * 0.07f),
             Solid(green));
    map.Fill(Capsule(c + Point{-size * 0.28f, size * 0.08f},
                     c + Point{-size * 0.28f, -size * 0.15f}, size * 0.07f),
             Solid(green));
    map.Fill(Capsule(c + Point{size * 0.12f, -size * 0.08f}, c + Point{size * 0.26f, -size * 0.08f},
                     size * 0.06f),
             Solid(green));
    map.Fill(Capsule(c + Point{size * 0.26f, -size * 0.05f}, c + Point{size * 0.26f, -size * 0.25f},
                     size * 0.06f),
             Solid(green));
    map.Fill(Capsule(c + Point{-size * 0.03f, size * 0.4f}, c + Point{-size * 0.03f, -size * 0.35f},
                     size * 0.025f),
             Solid(Lighter(green, 0.3f)));
    map.Fill(Circle(c + Point{0, -size * 0.5f}, size * 0.07f), Solid(Hex(0xFF6FA0)));
}

void Snowflake(Image& map, Point c, float size) {
    for (int i = 0; i < 3; ++i) {
        const float a = (i * 60.0f + 15.0f) * 3.14159f / 180.0f;
        const Point d = Point{std::cos(a), std::sin(a)} * (size * 0.3f);
        map.Fill(Capsule(c - d, c + d, size * 0.035f), Solid(Hex(0xFFFFFF, 0.85f)));
    }
}

void Snowman(Image& map, Point c, float size) {
    Shadow(map, c + Point{0, size * 0.45f}, size * 0.8f);
    map.Fill(Circle(c + Point{0, size * 0.2f}, size * 0.28f), Solid(Hex(0xFFFFFF)));
    map.Fill(Circle(c + Point{0, -size * 0.22f}, size * 0.2f), Solid(Hex(0xFFFFFF)));
    // The outlines keep the white body readable on the pale snow. The scarf comes last because it
    // hides where the two circles overlap, from 0.08 to 0.02 of the size above c.
    map.Fill(Outline(Circle(c + Point{0, size * 0.2f}, size * 0.28f), 1.5f), Solid(Hex(0xB9CDE0)));
    map.Fill(Outline(Circle(c + Point{0, -size * 0.22f}, size * 0.2f), 1.5f), Solid(Hex(0xB9CDE0)));
    map.Fill(Polygon({c + Point{0, -size * 0.24f}, c + Point{size * 0.2f, -size * 0.2f},
                      c + Point{0, -size * 0.17f}}),
             Solid(Hex(0xFF8A2E)));
    for (float dx : {-0.07f, 0.07f}) {
        map.Fill(Circle(c + Point{dx * size, -size * 0.3f}, size * 0.025f), Solid(Hex(0x333333)));
    }
    map.Fill(RoundedBox(c + Point{0, -size * 0.06f}, size * 0.2f, size * 0.04f, size * 0.03f),
             Solid(Hex(0xE8453C)));
}

void Lollipop(Image& map, Point c, float size, Scatter& r) {
    static const std::uint32_t colours[] = {0xFF5C8A, 0x7C6CFF, 0x3CC6B0, 0xFFB020};
    const Colour colour = Hex(colours[r.Pick(4)]);
    Shadow(map, c + Point{0, size * 0.55f}, size * 0.5f);
    map.Fill(Capsule(c, c + Point{0, size * 0.55f}, size * 0.035f), Solid(Hex(0xFFFFFF)));
    const Point head = c + Point{0, -size * 0.1f};
    map.Fill(Circle(head, size * 0.3f), Solid(colour));
    // Three arcs of 220 degrees with growing radii, each starting 120 degrees after the one inside
    // it, read together as a swirl.
    for (int i = 0; i < 3; ++i) {
        map.Fill(
            Arc(head, size * (0.08f + 0.07f * i), size * 0.035f, i * 120.0f, i * 120.0f + 220.0f),
            Solid(Hex(0xFFFFFF, 0.85f)));
    }
}

void Candy(Image& map, Point c, float size, Scatter& r) {
    static const std::uint32_t colours[] = {0xFF6F91, 0x6FC8FF, 0xFFD35C, 0xA98BFF};
    const Colour colour = Hex(colours[r.Pick(4)]);
    const float angle = r.Next(-30, 30);
    const Shape wrapper =
        Union(Polygon({c + Point{-size * 0.2f, 0}, c + Point{-size * 0.42f, -size * 0.14f},
                       c + Point{-size * 0.42f, size * 0.14f}}),
              Polygon({c + Point{size * 0.2f, 0}, c + Point{size * 0.42f, -size * 0.14f},
                       c + Point{size * 0.42f, size * 0.14f}}));
    map.Fill(Turned(wrapper, c, angle), Solid(Lighter(colour, 0.25f)));
    map.Fill(Turned(Ellipse(c, size * 0.24f, size * 0.16f), c, angle), Solid(colour));
    map.Fill(Circle(c + Point{-size * 0.07f, -size * 0.05f}, size * 0.04f),
             Solid(Hex(0xFFFFFF, 0.8f)));
}

void Sprinkle(Image& map, Point c, float size, Scatter& r) {
    static const std::uint32_t colours[] = {0xFFFFFF, 0xFF5C8A, 0x6FC8FF, 0xFFD35C, 0x7BD86B};
    const float a = r.Next(0, 3.14159f);
    const Point d = Point{std::cos(a), std::sin(a)} * (size * 0.14f);
    map.Fill(Capsule(c - d, c + d, size * 0.05f), Solid(Hex(colours[r.Pick(5)])));
}

void Cloud(Image& map, Point c, float size, float alpha = 0.92f) {
    // One joined shape rather than four fills: with alpha below 1, overlapping fills would show as
    // denser patches.
    Shape cloud = Union(
        Union(Circle(c + Point{-size * 0.28f, 0}, size * 0.2f),
              Circle(c + Point{size * 0.28f, size * 0.02f}, size * 0.18f)),
        Union(Circle(c + Point{-size * 0.05f, -size * 0.1f}, size * 0.27f),
              RoundedBox(c + Point{0, size * 0.08f}, size * 0.42f, size * 0.12f, size * 0.12f)));
    map.Fill(Moved(cloud, {0, 4}), Solid(Hex(0x4B4FA8, 0.18f)), 5.0f);
    map.Fill(cloud, Solid(Hex(0xFFFFFF, alpha)));
}

void SkyStar(Image& map, Point c, float size, Scatter& r) {
    map.Fill(Circle(c, size * 0.45f), Solid(Hex(0xFFF2A8, 0.16f)), size * 0.3f);
    map.Fill(Grown(Star(c, size * 0.32f, size * 0.14f, 5, r.Next(0, 70)), size * 0.04f),
             Solid(Hex(0xFFE066)));
}

void Moon(Image& map, Point c, float size) {
    map.Fill(Circle(c, size * 0.6f), Solid(Hex(0xFFF2A8, 0.15f)), size * 0.4f);
    map.Fill(Difference(Circle(c, size * 0.36f),
                        Circle(c + Point{size * 0.16f, -size * 0.1f}, size * 0.3f)),
             Solid(Hex(0xFFE88A)));
}

// --- Themes --------------------------------------------------------------------------------

enum class Theme { Meadow, Forest, Beach, Lake, Autumn, Desert, Snow, Candy, Sky };

struct SegmentLook {
    Theme theme;
    Colour ground;
};

// Indexed by segment from the bottom of the map up, so the order must match the segments in the
// level table.
const SegmentLook Looks[Table::SegmentCount] = {
    {Theme::Meadow, Hex(0x9BDB6F)}, {Theme::Forest, Hex(0x71C27B)}, {Theme::Beach, Hex(0xF4DEA5)},
    {Theme::Lake, Hex(0x8FD8C4)},   {Theme::Autumn, Hex(0xF2BE78)}, {Theme::Desert, Hex(0xF6D08E)},
    {Theme::Snow, Hex(0xE6F1FA)},   {Theme::Candy, Hex(0xF8C8DD)},  {Theme::Sky, Hex(0x98A3F2)},
};

// Heights below the map fall to segment 0 and heights above it to the last segment, so the result
// can always index Looks. SegmentBottom is also asked for SegmentCount, one past the last segment,
// where it has to give the last segment's upper border.
int SegmentAt(float y) {
    for (int segment = 0; segment < Table::SegmentCount; ++segment) {
        if (y < Table::SegmentBottom(segment + 1)) {
            return segment;
        }
    }
    return Table::SegmentCount - 1;
}

// The ground's colour at a height of the map: each segment its own, blended across a band at
// each border so that one runs into the next.
Colour GroundAt(float y) {
    constexpr float Band = 260.0f;
    const int segment = SegmentAt(y);
    Colour ground = Looks[segment].ground;
    // This starts 400 units above the segment's bottom, beyond the 260 of the border blend, so
    // both sides still meet in the same colour.
    if (segment == Table::SegmentCount - 1) {
        // The sky deepens towards the end of the road.
        ground = Mix(ground, Hex(0x6C6FD8),
                     SmoothStep(Table::SegmentBottom(segment) + 400.0f, Table::MapHeight(), y));
    }
    const float above = Table::SegmentBottom(segment + 1);
    const float below = Table::SegmentBottom(segment);
    // Either side of a border mixes in up to half of its neighbour, so both arrive at the same
    // even mixture and no line shows. Halfway into the band, 130 units away, the neighbour's share
    // is 0.5 * 0.5, a quarter.
    if (segment + 1 < Table::SegmentCount && y > above - Band) {
        ground = Mix(ground, Looks[segment + 1].ground, 0.5f * SmoothStep(above - Band, above, y));
    }
    if (segment > 0 && y < below + Band) {
        ground = Mix(ground, Looks[segment - 1].ground,
                     0.5f * (1.0f - SmoothStep(below, below + Band, y)));
    }
    return ground;
}

void PaintGround(Image& map) {
    // The box reaches 2 pixels past the picture on all sides, so its smoothed edge falls outside
    // and the outermost pixels are fully covered.
    map.Fill(
        RoundedBox({WidthPx / 2.0f, HeightPx / 2.0f}, WidthPx / 2.0f + 2, HeightPx / 2.0f + 2, 0),
        [](Point p) {
            const float y = UnitsY(p);
            Colour ground = GroundAt(y);
            ground = Mix(ground, Lighter(ground, 1.0f), 0.06f * std::sin(y / 520.0f));
            // The sides a little darker, so the eye stays on the road.
            const float side = std::abs(p.x - WidthPx / 2.0f) / S;
            return Mix(ground, Darker(ground, 1.0f), 0.1f * SmoothStep(360.0f, 640.0f, side));
        });
    // A fixed seed gives the same patches on each run. A patch is a tenth opaque and its feather
    // is nearly its whole radius, so it shows no rim. Its tone comes from the ground at its
    // centre.
    Scatter scatter(0x5EEDu);
    for (int i = 0; i < 260; ++i) {
        const Point at{scatter.Next(0, WidthPx), scatter.Next(0, HeightPx)};
        const float radius = scatter.Next(40, 110);
        const Colour ground = GroundAt(UnitsY(at));
        const Colour tone =
            scatter.Next(0, 1) < 0.5f ? Lighter(ground, 0.5f) : Darker(ground, 0.4f);
        map.Fill(Circle(at, radius), Solid(WithAlpha(tone, 0.1f)), radius * 0.9f);
    }
}

void PaintPath(Image& map, const PathLine& path) {
    constexpr float Half = 30.0f * S;  // the road is 60 canvas units wide
    // The layers go from wide to narrow, so each leaves a strip of the one before: the shadow
    // reaches 36 units from the line, the rim 34 and the road 30. The widest, 36 * S, must stay
    // below PathLine::Reach.
    map.Fill(path.Thick(Half + 6.0f * S, {0, 4.0f}), Solid(Hex(0x000000, 0.14f)), 6.0f);
    map.Fill(path.Thick(Half + 4.0f * S),
             [](Point p) { return Darker(GroundAt(UnitsY(p)), 0.32f); });
    map.Fill(path.Thick(Half), Solid(Hex(0xFFF3D6)));
    // Stepping stones along the middle.
    const std::vector<Point>& points = path.points();
    // Stones sit on points of the curve, so a gap along it is 44 units or a little more: with
    // points 10 units apart the sum reaches 50 at the fifth, a stone goes there, and counting
    // starts again at 0.
    float travelled = 0.0f;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const float piece = Length(points[i] - points[i - 1]);
        travelled += piece;
        if (travelled >= 44.0f * S) {
            travelled = 0.0f;
            map.Fill(Circle(points[i], 6.0f * S), Solid(Hex(0xF0D9A6)));
        }
    }
}

// Whether a spot of scenery of this radius (pixels) keeps clear of the road and of the scenery
// already placed.
struct Placed {
    Point at;
    float radius;
};

bool Clear(const PathLine& path, const std::vector<Placed>& placed, Point at, float radius) {
    constexpr float RoadClearance = 48.0f * S;
    // Distance never answers more than Reach, so a larger demand would refuse every spot; the min
    // holds it at 43. A radius of 30 with a clearance of 24 would ask for 54 and get 43.
    if (path.Distance(at) < std::min(PathLine::Reach - 1.0f, radius + RoadClearance)) {
        return false;
    }
    for (const Placed& other : placed) {
        if (Length(other.at - at) < other.radius + radius + 4.0f) {
            return false;
        }
    }
    return true;
}

// Chooses what to draw by one roll between 0 and 1. The thresholds add up: in the meadow flowers
// take 40 percent, bushes 25, tufts 20 and trees the remaining 15. Some things draw further
// numbers from r, so changing a choice or its draws moves what is placed later in the same
// segment.
void Decorate(Image& map, Point at, float size, Theme theme, Scatter& r) {
    const Colour ground = GroundAt(UnitsY(at));
    const float roll = r.Next(0, 1);
    switch (theme) {
        case Theme::Meadow:
            if (roll < 0.4f) {
                Flower(map, at, size * 0.5f, r);
            } else if (roll < 0.65f) {
                Bush(map, at, size, Hex(0x5DBA4F));
            } else if (roll < 0.85f) {
                Tuft(map, at, size * 0.5f, ground);
            } else {
                RoundTree(map, at, size * 1.3f, Hex(0x5CC25A));
            }
            break;
        case Theme::Forest:
            if (roll < 0.35f) {
                Pine(map, at, size * 1.4f, Hex(0x2F8F55), false);
            } else if (roll < 0.7f) {
                RoundTree(map, at, size * 1.4f, Hex(0x3FA65A));
            } else if (roll < 0.85f) {
                Mushroom(map, at, size * 0.6f);
            } else {
                Bush(map, at, size * 0.9f, Hex(0x3E9A4C));
            }
            break;
        case Theme::Beach:
            if (roll < 0.3f) {
                Palm(map, at, size * 1.5f);
            } else if (roll < 0.6f) {
                Starfish(map, at, size * 0.6f, r);
            } else if (roll < 0.85f) {
                Shell(map, at, size * 0.55f);
            } else {
                Rock(map, at, size * 0.6f, Hex(0xC9B48E));
            }
            break;
        case Theme::Lake:
            if (roll < 0.35f) {
                Pond(map, at, size * 1.4f, r);
            } else if (roll < 0.6f) {
                Reeds(map, at, size * 0.8f);
            } else if (roll < 0.8f) {
                Flower(map, at, size * 0.45f, r);
            } else {
                Rock(map, at, size * 0.6f, Hex(0x9FB2B8));
            }
            break;
        case Theme::Autumn:
            if (roll < 0.35f) {
                RoundTree(map, at, size * 1.4f,
                          r.Next(0, 1) < 0.5f ? Hex(0xE8742C) : Hex(0xD94B2F));
            } else if (roll < 0.7f) {
                Leaf(map, at, size * 0.5f, r);
            } else if (roll < 0.88f) {
                Pumpkin(map, at, size * 0.7f);
            } else {
                Mushroom(map, at, size * 0.55f);
            }
            break;
        case Theme::Desert:
            if (roll < 0.4f) {
                Cactus(map, at, size * 1.3f);
            } else if (roll < 0.75f) {
                Rock(map, at, size * 0.7f, Hex(0xD19A5E));
            } else {
                map.Fill(Ellipse(at, size * 0.7f, size * 0.2f),
                         Solid(WithAlpha(Lighter(ground, 0.5f), 0.5f)), 4.0f);
            }
            break;
        case Theme::Snow:
            if (roll < 0.45f) {
                Pine(map, at, size * 1.4f, Hex(0x3D8F7A), true);
            } else if (roll < 0.75f) {
                Snowflake(map, at, size * 0.6f);
            } else {
                Snowman(map, at, size * 1.1f);
            }
            break;
        case Theme::Candy:
            if (roll < 0.35f) {
                Lollipop(map, at, size * 1.1f, r);
            } else if (roll < 0.65f) {
                Candy(map, at, size * 0.7f, r);
            } else {
                // The braces make x be drawn before y on any compiler, which keeps the picture
                // reproducible.
                for (int i = 0; i < 5; ++i) {
                    Sprinkle(map, at + Point{r.Next(-1, 1), r.Next(-1, 1)} * (size * 0.4f),
                             size * 0.5f, r);
                }
            }
            break;
        case Theme::Sky:
            if (roll < 0.45f) {
                Cloud(map, at, size * 1.3f);
            } else {
                SkyStar(map, at, size * 0.55f, r);
            }
            break;
    }
}

void PaintScenery(Image& map, const PathLine& path) {
    std::vector<Placed> placed;
    for (int segment = 0; segment < Table::SegmentCount; ++segment) {
        // A seed of its own for each segment means that a change to one theme leaves the other
        // sequences alone. The list of placed things is shared, though, so spots near a border
        // still respect their neighbours.
        Scatter r(0xA11CEu + 7919u * static_cast<std::uint32_t>(segment));
        const float top = ToPixel(0, Table::SegmentBottom(segment + 1)).y;
        const float bottom = ToPixel(0, Table::SegmentBottom(segment)).y;
        int drawn = 0;
        // Stops at 46 things or after 900 tries, whichever comes first, so a crowded segment ends
        // with fewer. Refused spots also use up three random numbers.
        for (int attempt = 0; attempt < 900 && drawn < 46; ++attempt) {
            const float size = r.Next(34, 62);
            const Point at{r.Next(size * 0.5f, WidthPx - size * 0.5f), r.Next(top, bottom)};
            if (!Clear(path, placed, at, size * 0.55f)) {
                continue;
            }
            placed.push_back({at, size * 0.55f});
            Decorate(map, at, size, Looks[segment].theme, r);
            ++drawn;
        }
    }
    const Point moon = ToPixel(-420.0f, Table::MapHeight() - 520.0f);
    Moon(map, moon, 70.0f);
}

// A signpost with a paw where the road begins.
void PaintStart(Image& map) {
    // The place is in map units, while the offsets and sizes that follow are pixels and do not
    // scale with S.
    const Point post = ToPixel(-120.0f, 210.0f);
    Shadow(map, post + Point{0, 36}, 40.0f);
    map.Fill(RoundedBox(post + Point{0, 10}, 4, 28, 2), Solid(Hex(0x8A5A35)));
    const Shape board = RoundedBox(post + Point{0, -18}, 36, 20, 6);
    map.Fill(Grown(board, 2), Solid(Hex(0x6E4426)));
    map.Fill(board, Linear(post + Point{0, -38}, Hex(0xD9A066), post, Hex(0xB97B42)));
    map.Fill(Paw(post + Point{0, -18}, 26), Solid(Hex(0xFFF3D6)));
}

// The end of the road above level 90: a rainbow over a golden cup.
void PaintFinish(Image& map) {
    const Point last = ButtonUnits(Table::SegmentCount * Table::SlotsPerSegment);
    // This is 50 units beyond the end of the road's curve, which stops 180 above the last button.
    const Point centre = ToPixel(last.x, last.y + 230.0f);
    static const std::uint32_t bands[] = {0xFF6B6B, 0xFFA94D, 0xFFE066,
                                          0x69DB7C, 0x4DABF7, 0x9775FA};
    for (int i = 0; i < 6; ++i) {
        // The radii step by 11, the same as the thickness, from 172 down to 117, so the bands
        // touch without gaps.
        map.Fill(Arc(centre + Point{0, 40}, 172.0f - i * 11.0f, 11.0f, -88.0f, 88.0f),
                 Solid(Hex(bands[i], 0.9f)));
    }
    // These are fully opaque, unlike the clouds of the sky theme, to hide the ends of the rainbow.
    Cloud(map, centre + Point{-168, 40}, 100.0f, 1.0f);
    Cloud(map, centre + Point{168, 40}, 100.0f, 1.0f);
    const Point cup = centre + Point{0, -10};
    map.Fill(Circle(cup, 70.0f), Solid(Hex(0xFFF2A8, 0.25f)), 40.0f);
    const Colour gold = Hex(0xFFC21A);
    // The handles come before the bowl, which covers their inner parts.
    map.Fill(Outline(Circle(cup + Point{-34, -10}, 16), 7), Solid(Darker(gold, 0.1f)));
    map.Fill(Outline(Circle(cup + Point{34, -10}, 16), 7), Solid(Darker(gold, 0.1f)));
    map.Fill(
        Intersection(Circle(cup + Point{0, -24}, 38), RoundedBox(cup + Point{0, 0}, 40, 26, 0)),
        Linear(cup + Point{0, -30}, Lighter(gold, 0.35f), cup + Point{0, 16}, Darker(gold, 0.15f)));
    map.Fill(RoundedBox(cup + Point{0, 30}, 7, 12, 2), Solid(Darker(gold, 0.1f)));
    map.Fill(RoundedBox(cup + Point{0, 46}, 26, 7, 4), Solid(Darker(gold, 0.2f)));
    map.Fill(Star(cup + Point{0, -6}, 12, 5, 5), Solid(Hex(0xFFFFFF, 0.9f)));
}

}  // namespace

// Gives the button's place on the whole map before it is cut, in the pixels of PaintLevelMap's
// picture.
Point ButtonPixel(int level) {
    const Point p = ButtonUnits(level);
    return ToPixel(p.x, p.y);
}

// The order of the calls is the layering: the road goes over the scenery, and the signpost and the
// cup over the road. The path has to live until PaintPath is done, as its shapes point back to it.
Image PaintLevelMap() {
    Image map(WidthPx, HeightPx);
    const PathLine path(PathPoints());
    PaintGround(map);
    PaintScenery(map, path);
    PaintPath(map, path);
    PaintStart(map);
    PaintFinish(map);
    return map;
}

// Segment 0 is the lowest, so the first picture is the bottom of the map. Each piece is the whole
// map drawn shifted up by the segment's top row: with top at 300, row 300 becomes row 0. Heights
// and top rows are cut down to whole pixels separately.
std::vector<Image> CutIntoSegments(const Image& map) {
    std::vector<Image> segments;
    for (int segment = 0; segment < Table::SegmentCount; ++segment) {
        const int height =
            static_cast<int>(Table::Segments[static_cast<std::size_t>(segment)].height * S);
        const int top = static_cast<int>(ToPixel(0, Table::SegmentBottom(segment + 1)).y);
        Image piece(map.Width(), height);
        piece.Draw(map, 0, -top);
        segments.push_back(std::move(piece));
    }
    return segments;
}

void CookMapSegments(CookOutput& output) {
    const std::vector<Image> segments = CutIntoSegments(PaintLevelMap());
    constexpr bool dither = true;
    for (std::size_t i = 0; i < segments.size(); ++i) {
        // Numbering starts at 1 from the bottom of the map, so segment 0 becomes Map1.
        output.Picture("Images/UI/LevelMap/Map" + std::to_string(i + 1), segments[i], dither);
    }
}

}  // namespace TesselCook
