/*
 * Paints the pictures of the game's tool bar and hands each to CookOutput under its path.
 * Coordinates are design units on a 128-unit square, or a 64-unit one for badges, and a
 * DesignFrame scales them to pixels. Later fills cover earlier ones, so the order of the calls is
 * the layering. The three icons build their main symbols as shapes and pass them to ColouredGlyph,
 * which gives them a common outline, shading and gloss. CookTools runs it all.
 */
#include "ToolArt.h"

#include "Painting.h"

namespace TesselCook {

namespace {

constexpr int ToolIconSize = 128;
constexpr int ToolButtonSize = 160;
constexpr int BadgeSize = 64;

const Colour Ink = Hex(0x2A2438);

// Takes its position and size in design units and scales them itself, so callers pass plain
// numbers. The inner radius follows the size: 11 gives about 3.1, which keeps the four points
// thin.
void Sparkle(Image& picture, const DesignFrame& f, Point at, float size) {
    picture.Fill(Star(f.At(at.x, at.y), f.Size(size), f.Size(size * 0.28f), 4),
                 Solid(Hex(0xFFFFFF)));
}

Image Refresh(const DesignFrame& f) {
    Image icon(ToolIconSize, ToolIconSize);
    // Angles run clockwise from the top. The arcs leave two gaps of 55 degrees, from 150 to 205
    // and from 330 to 25, which make room for the arrowheads.
    const Shape arrows = Union(Arc(f.At(64, 64), f.Size(32), f.Size(13), 25, 150),
                               Arc(f.At(64, 64), f.Size(32), f.Size(13), 205, 330));
    // Arrowheads at the clockwise ends of both halves.
    auto head = [&](float degrees) {
        // Built at the top of the ring, with its base centred on the radius of 32 and its tip 19
        // units to the right, then turned about the centre. The angle passed must therefore be the
        // one where an arc ends.
        return Turned(
            Polygon({f.At(64, 64 - 32 - 17), f.At(64 + 19, 64 - 32), f.At(64, 64 - 32 + 17)}),
            f.At(64, 64), degrees);
    };
    // Joined into one shape before painting, so the dark outline runs round the whole symbol and
    // not between ring and heads.
    const Shape shape = Grown(Union(Union(arrows, head(150)), head(330)), f.Size(0.5f));
    ColouredGlyph(icon, f, shape, Hex(0x8EEB9C), Hex(0x1E9E5A));
    return icon;
}

Image AutoConnect(const DesignFrame& f) {
    Image icon(ToolIconSize, ToolIconSize);
    const Shape wand = Capsule(f.At(30, 100), f.At(76, 54), f.Size(8.5f));
    ColouredGlyph(icon, f, wand, Hex(0x8C6CFF), Hex(0x4A2FB8));
    icon.Fill(Capsule(f.At(64, 66), f.At(72, 58), f.Size(6.5f)), Solid(Hex(0xFFFFFF)));
    // Drawn after the wand, whose end at (76, 54) lies under the star; the star's own dark outline
    // parts the two.
    ColouredGlyph(icon, f, Grown(Star(f.At(84, 44), f.Size(22), f.Size(10), 5, 15), f.Size(1.5f)),
                  Hex(0xFFF07A), Hex(0xFFA600));
    Sparkle(icon, f, {36, 38}, 11);
    Sparkle(icon, f, {104, 92}, 9);
    Sparkle(icon, f, {60, 18}, 7);
    return icon;
}

Image Bomb(const DesignFrame& f) {
    Image icon(ToolIconSize, ToolIconSize);
    const Shape body = Circle(f.At(58, 74), f.Size(36));
    const Shape cap = Turned(f.Box(84, 46, 11, 9, 3), f.At(84, 46), 45);
    ColouredGlyph(icon, f, Union(body, cap), Hex(0x5D6B82), Hex(0x1B2233));
    icon.Fill(Turned(Ellipse(f.At(44, 58), f.Size(12), f.Size(7)), f.At(44, 58), -40),
              Solid(Hex(0xFFFFFF, 0.55f)));
    // The fuse ends at 330 degrees, near (97, 32). The spark of radius 16 round (98, 24) is
    // painted afterwards and hides that end.
    icon.Fill(Arc(f.At(104, 44), f.Size(14), f.Size(5), 215, 330), Solid(Hex(0xC9A27A)));
    icon.Fill(Star(f.At(98, 24), f.Size(16), f.Size(6), 8),
              Radial(f.At(98, 24), f.Size(16), Hex(0xFFF59D), Hex(0xFF6D00)));
    icon.Fill(Circle(f.At(98, 24), f.Size(5)), Solid(Hex(0xFFFFFF)));
    return icon;
}

Image ToolButton(int size) {
    Image button(size, size);
    const DesignFrame f{size / 128.0f};
    DropShadow(button, f, Circle(f.At(64, 66), f.Size(58)), 4, 8, 0.35f);
    // The lip has the face's radius but sits 4 units lower, so only a dark crescent shows below.
    // Together they span 3 to 125 of the 128 units; a larger radius would soon be cut off at the
    // picture's edge.
    button.Fill(Circle(f.At(64, 66), f.Size(59)), Solid(Hex(0x0F5670)));
    button.Fill(Circle(f.At(64, 62), f.Size(59)),
                Vertical(f, 4, Hex(0x44C2DD), 120, Hex(0x1F7A99)));
    button.Fill(Circle(f.At(64, 62), f.Size(49)),
                Radial(f.At(58, 50), f.Size(60), Hex(0xFFFFFF), Hex(0xDCEFF5)));
    button.Fill(Outline(Circle(f.At(64, 62), f.Size(49)), f.Size(2)), Solid(Hex(0x0F5670, 0.5f)));
    return button;
}

// Warm light round the bomb's button while the bomb is armed: bright at the button's rim and
// fading out, so it reads as lit on the teal bar.
Image ArmedGlow(int size) {
    Image glow(size, size);
    const DesignFrame f{size / 128.0f};
    // The button covers the middle: the light lies between its rim (a radius of about 40) and
    // the edge, soft outside and a bright band next to the rim.
    glow.Fill(Circle(f.At(64, 64), f.Size(56)), Solid(Hex(0xFF7A1A, 0.85f)), f.Size(14));
    // An outline is centred on its shape's edge, so this band covers radii 42 to 48, just clear of
    // the button's rim.
    glow.Fill(Outline(Circle(f.At(64, 64), f.Size(45)), f.Size(6)), Solid(Hex(0xFFE066)),
              f.Size(2));
    return glow;
}

// The nested discs of radius 29, 27 and 23 leave a dark rim of 2 units and a white ring of 4. The
// middle stays empty for whatever is put on top.
Image Badge(int size, Colour light, Colour dark) {
    Image badge(size, size);
    const DesignFrame f{size / 64.0f};
    DropShadow(badge, f, Circle(f.At(32, 33), f.Size(28)), 2, 4, 0.35f);
    badge.Fill(Circle(f.At(32, 32), f.Size(29)), Solid(Ink));
    badge.Fill(Circle(f.At(32, 32), f.Size(27)), Solid(Hex(0xFFFFFF)));
    badge.Fill(Circle(f.At(32, 32), f.Size(23)), Vertical(f, 9, light, 55, dark));
    badge.Fill(Ellipse(f.At(32, 20), f.Size(15), f.Size(8)),
               Vertical(f, 12, Hex(0xFFFFFF, 0.45f), 28, Hex(0xFFFFFF, 0.0f)));
    return badge;
}

}  // namespace

// The glyph comes in pixels, already scaled by `f`. Its outline reaches 4 units beyond it and the
// shadow further still, so the caller must leave that margin inside the picture.
void ColouredGlyph(Image& picture, const DesignFrame& f, const Shape& glyph, Colour light,
                   Colour dark) {
    DropShadow(picture, f, Grown(glyph, f.Size(4)), 3, 5, 0.3f);
    picture.Fill(Grown(glyph, f.Size(4)), Solid(Ink));
    // Vertical takes design units while bounds are in pixels, hence the division: at a unit of
    // 1.25, a top of 20 pixels becomes 16. The gradient thus spans exactly the glyph's own height.
    picture.Fill(glyph,
                 Vertical(f, glyph.bounds.top / f.unit, light, glyph.bounds.bottom / f.unit, dark));
    // A gloss over the upper part of the symbol.
    const Bounds b = glyph.bounds;
    // Centred on the top edge, so its lower half reaches 45% of the way down. The gloss fades to
    // nothing at 50%, so little of it is left where the box cuts it off.
    const Shape upper = RoundedBox({(b.left + b.right) * 0.5f, b.top}, (b.right - b.left) * 0.5f,
                                   (b.bottom - b.top) * 0.45f, 0.0f);
    picture.Fill(Intersection(Grown(glyph, -f.Size(3)), upper),
                 Vertical(f, b.top / f.unit, Hex(0xFFFFFF, 0.4f), (b.top + b.bottom) / 2 / f.unit,
                          Hex(0xFFFFFF, 0.0f)));
}

void CookTools(CookOutput& output) {
    // The icon functions create pictures of ToolIconSize whatever frame they get, so the frame has
    // to be derived from that same size.
    const DesignFrame f{ToolIconSize / 128.0f};
    output.Picture("Images/UI/Game/Tools/Refresh", Refresh(f));
    output.Picture("Images/UI/Game/Tools/AutoConnect", AutoConnect(f));
    output.Picture("Images/UI/Game/Tools/Bomb", Bomb(f));
    output.Picture("Images/UI/Game/Tools/ToolButton", ToolButton(ToolButtonSize));
    output.Picture("Images/UI/Game/Tools/ArmedGlow", ArmedGlow(ToolButtonSize));
    output.Picture("Images/UI/Game/Tools/CountBadge",
                   Badge(BadgeSize, Hex(0xFF7B7B), Hex(0xE03131)));
    Image add = Badge(BadgeSize, Hex(0x8BE27E), Hex(0x2F9E44));
    // The same 64-unit frame that Badge uses, which centres the plus on the disc.
    const DesignFrame b{BadgeSize / 64.0f};
    add.Fill(Union(b.Box(32, 32, 13, 4, 2), b.Box(32, 32, 4, 13, 2)), Solid(Hex(0xFFFFFF)));
    output.Picture("Images/UI/Game/Tools/AddBadge", add);
}

}  // namespace TesselCook
