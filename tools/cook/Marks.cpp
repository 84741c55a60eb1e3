/*
 * Paints one small accessory straight onto a finished picture. DrawMark sets up a scale from
 * design units to pixels and picks a drawing function; that function builds a silhouette and
 * passes it to Sticker, which lays down the backing layers and the fill. Highlights, jewels and
 * veins come afterwards as plain fills, so they sit on top and get no rim of their own.
 */
#include "Marks.h"

#include "DesignFrame.h"

namespace TesselCook {

namespace {

const Colour Ink = Hex(0x2A2438, 0.9f);
const Colour White = Hex(0xFFFFFF);

void Sticker(Image& picture, const DesignFrame& f, const Shape& shape, const Paint& fill) {
    picture.Fill(Moved(Grown(shape, f.Size(4.0f)), f.At(0.8f, 1.8f)), Solid(Hex(0x000000, 0.3f)),
                 f.Size(4.0f));
    picture.Fill(Grown(shape, f.Size(4.2f)), Solid(Ink));
    picture.Fill(Grown(shape, f.Size(2.6f)), Solid(White));
    picture.Fill(shape, fill);
}

Paint Glossy(const DesignFrame& f, float top, float bottom, Colour light, Colour dark) {
    return Linear(f.At(0, top), light, f.At(0, bottom), dark);
}

void StarBadge(Image& picture, const DesignFrame& f) {
    const Shape star = Star(f.At(101, 101), f.Size(21), f.Size(9.5f), 5);
    Sticker(picture, f, star, Glossy(f, 86, 120, Hex(0xFFE873), Hex(0xFFA000)));
    picture.Fill(Star(f.At(98, 95), f.Size(6.5f), f.Size(2.8f), 5), Solid(Hex(0xFFFFFF, 0.55f)));
}

void HeartBadge(Image& picture, const DesignFrame& f) {
    const Shape heart = Heart(f.At(101, 102), f.Size(40));
    Sticker(picture, f, heart, Glossy(f, 88, 120, Hex(0xFF7A9A), Hex(0xD81B4A)));
    picture.Fill(Ellipse(f.At(92, 94), f.Size(5), f.Size(3.2f)), Solid(Hex(0xFFFFFF, 0.6f)));
}

void FlowerBadge(Image& picture, const DesignFrame& f) {
    const Point centre = f.At(101, 101);
    // The petals' centres lie 11 units out with a radius of 8.5, which leaves the middle bare;
    // this disc closes it, so the silhouette is solid.
    Shape petals = Circle(centre, f.Size(8));
    for (int i = 0; i < 5; ++i) {
        const Shape petal = Circle(centre + f.At(0, -11), f.Size(8.5f));
        petals = Union(petals, Turned(petal, centre, i * 72.0f));
    }
    Sticker(picture, f, petals, Radial(centre, f.Size(19), Hex(0xFFFFFF), Hex(0xE9D7FF)));
    picture.Fill(Circle(centre, f.Size(6.5f)),
                 Radial(centre - f.At(1.5f, 1.5f), f.Size(7), Hex(0xFFE27A), Hex(0xF59E0B)));
}

void LeafBadge(Image& picture, const DesignFrame& f) {
    const Point centre = f.At(101, 101);
    // Two overlapping discs make a pointed leaf; it leans to the upper right.
    const Shape lens = Intersection(Circle(centre + f.At(-11, 0), f.Size(21)),
                                    Circle(centre + f.At(11, 0), f.Size(21)));
    // Before turning, the lens stands upright with its tips about 17.9 units from the centre. The
    // vein below runs along the same diagonal and stops short of both tips.
    const Shape leaf = Turned(lens, centre, 45.0f);
    Sticker(picture, f, leaf, Glossy(f, 86, 122, Hex(0x9BE15D), Hex(0x2E9E44)));
    picture.Fill(Capsule(centre + f.At(-11, 11), centre + f.At(10, -10), f.Size(1.5f)),
                 Solid(Hex(0xE9FFD6, 0.85f)));
}

void PawBadge(Image& picture, const DesignFrame& f) {
    const Shape paw = Paw(f.At(101, 101), f.Size(34));
    Sticker(picture, f, paw, Glossy(f, 88, 118, Hex(0xB98CFF), Hex(0x6D3FD1)));
}

void Bow(Image& picture, const DesignFrame& f) {
    const Point knot = f.At(100, 22);
    const Shape left = Turned(Ellipse(knot + f.At(-13, 0), f.Size(14), f.Size(9.5f)), knot, -18);
    const Shape right = Turned(Ellipse(knot + f.At(13, 0), f.Size(14), f.Size(9.5f)), knot, 18);
    const Shape bow = Union(Union(left, right), Circle(knot, f.Size(7)));
    Sticker(picture, f, bow, Glossy(f, 12, 32, Hex(0x6FD3FF), Hex(0x1479C9)));
    // The loops and the knot are one silhouette under one gradient, so this ring is what sets the
    // knot apart.
    picture.Fill(Outline(Circle(knot, f.Size(6.5f)), f.Size(1.6f)), Solid(Hex(0x0B4F86, 0.7f)));
    picture.Fill(Ellipse(knot + f.At(-14, -3), f.Size(4.5f), f.Size(2.4f)),
                 Solid(Hex(0xFFFFFF, 0.55f)));
}

void Crown(Image& picture, const DesignFrame& f) {
    const Shape crown = Polygon({f.At(44, 28), f.At(42, 6), f.At(53, 16), f.At(64, 2), f.At(75, 16),
                                 f.At(86, 6), f.At(84, 28)});
    Sticker(picture, f, crown, Glossy(f, 2, 28, Hex(0xFFF08A), Hex(0xF0A400)));
    picture.Fill(Circle(f.At(64, 20), f.Size(3.6f)), Solid(Hex(0xE53935)));
    picture.Fill(Circle(f.At(52, 22), f.Size(2.6f)), Solid(Hex(0x29B6F6)));
    picture.Fill(Circle(f.At(76, 22), f.Size(2.6f)), Solid(Hex(0x29B6F6)));
}

}  // namespace

// The scale comes from the width alone: at 256 pixels a design unit is 2 pixels, and a picture
// that is not square would put marks at the wrong height. There is no default case, so a new mark
// draws nothing until it is added here.
void DrawMark(Image& picture, Mark mark) {
    // Marks are designed on a 128-unit picture.
    const DesignFrame f{picture.Width() / 128.0f};
    switch (mark) {
        case Mark::None:
            break;
        case Mark::Star:
            StarBadge(picture, f);
            break;
        case Mark::Heart:
            HeartBadge(picture, f);
            break;
        case Mark::Flower:
            FlowerBadge(picture, f);
            break;
        case Mark::Leaf:
            LeafBadge(picture, f);
            break;
        case Mark::Paw:
            PawBadge(picture, f);
            break;
        case Mark::Bow:
            Bow(picture, f);
            break;
        case Mark::Crown:
            Crown(picture, f);
            break;
    }
}

}  // namespace TesselCook
