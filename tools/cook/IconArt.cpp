/*
 * Builds the interface symbols as shapes and cooks each into a picture of its own. IconShape puts
 * a symbol together from boxes, arcs, capsules and polygons with Union and Difference, and
 * CookIcons paints it through WhiteGlyph under the path that IconName supplies. SoftTriangle,
 * ArrowArc and Cross take points in design units and scale them themselves, while shapes passed to
 * Struck or Turned are already scaled.
 */
#include "IconArt.h"

#include <cmath>
#include <numbers>

#include "Painting.h"

namespace TesselCook {

namespace {

constexpr int IconSize = 128;

// A triangle with rounded corners: the polygon shrunk, then grown back round.
Shape SoftTriangle(const DesignFrame& f, Point a, Point b, Point c, float rounding) {
    // Each corner moves 1.6 times the rounding towards the centroid before the shape grows by the
    // rounding, so the result ends a little inside the given points. Play's tip at x 104 is pulled
    // in by 11.2 to 92.8 and grows back to 99.8. The rounding must stay small against the
    // triangle, or the corners would cross the centroid.
    const Point centre = (a + b + c) * (1.0f / 3.0f);
    auto in = [&](Point p) {
        const Point towards = centre - p;
        return p + towards * (rounding * 1.6f / Length(towards));
    };
    return Grown(Polygon({f.At(in(a).x, in(a).y), f.At(in(b).x, in(b).y), f.At(in(c).x, in(c).y)}),
                 f.Size(rounding));
}

// A ring arc ending in an arrowhead that points on round the circle (clockwise).
Shape ArrowArc(const DesignFrame& f, Point centre, float radius, float thickness, float from,
               float to) {
    // Angles run clockwise from straight up, with y pointing down. For Restart's end at 318
    // degrees, outward is about (-0.67, -0.74) and along is (0.74, -0.67), so the head points up
    // and right, back towards the top of the circle.
    const float radians = to * std::numbers::pi_v<float> / 180.0f;
    const Point outward{std::sin(radians), -std::cos(radians)};
    const Point along{std::cos(radians), std::sin(radians)};
    const Point end = centre + outward * radius;
    const Point tip = end + along * (thickness * 1.3f);
    // The wings reach 1.25 thicknesses to either side, where the band reaches only half of one.
    // They start 0.3 behind the arc's end, so head and band overlap and no gap shows.
    const Point wingOut = end + outward * (thickness * 1.25f) - along * (thickness * 0.3f);
    const Point wingIn = end - outward * (thickness * 1.25f) - along * (thickness * 0.3f);
    return Union(Arc(f.At(centre.x, centre.y), f.Size(radius), f.Size(thickness), from, to),
                 SoftTriangle(f, tip, wingOut, wingIn, 2.0f));
}

Shape Speaker(const DesignFrame& f) {
    // The box ends at x 45 and the cone starts at 42; the overlap joins them without a seam.
    return Union(
        f.Box(33, 64, 12, 14, 3),
        Grown(Polygon({f.At(42, 52), f.At(63, 33), f.At(63, 95), f.At(42, 76)}), f.Size(3)));
}

Shape Note(const DesignFrame& f) {
    const Shape heads =
        Union(Turned(Ellipse(f.At(42, 92), f.Size(14), f.Size(10.5f)), f.At(42, 92), -20),
              Turned(Ellipse(f.At(88, 82), f.Size(14), f.Size(10.5f)), f.At(88, 82), -20));
    // Each stem ends at the height of its note head's centre, y 92 and 82, so the beam above has
    // to slope to meet both.
    const Shape stems = Union(f.Box(53, 62, 4, 30, 2), f.Box(99, 52, 4, 30, 2));
    const Shape beam =
        Grown(Polygon({f.At(51, 30), f.At(101, 19), f.At(101, 31), f.At(51, 42)}), f.Size(1.5f));
    return Union(Union(heads, stems), beam);
}

// A symbol struck through, with a clear gap on each side of the stroke.
Shape Struck(const DesignFrame& f, Shape symbol) {
    const Shape stroke = Capsule(f.At(26, 26), f.At(102, 102), f.Size(6));
    // The widened stroke is cut out before the stroke itself is added; the other way round the
    // stroke would be cut away too. The 5 extra units are the gap on each side.
    return Union(Difference(std::move(symbol), Grown(stroke, f.Size(5))), stroke);
}

// Capsule takes a radius, so the bars come out twice as wide as thickness: Close passes 10 and
// gets bars of 20 units, reaching from 28 to 100.
Shape Cross(const DesignFrame& f, Point centre, float reach, float thickness) {
    return Union(Capsule(f.At(centre.x - reach, centre.y - reach),
                         f.At(centre.x + reach, centre.y + reach), f.Size(thickness)),
                 Capsule(f.At(centre.x + reach, centre.y - reach),
                         f.At(centre.x - reach, centre.y + reach), f.Size(thickness)));
}

Shape Gear(const DesignFrame& f) {
    const Point centre = f.At(64, 64);
    Shape gear = Circle(centre, f.Size(31));
    for (int i = 0; i < 8; ++i) {
        // A tooth spans y 18 to 38 and the body begins at 33, so each tooth is rooted 5 units deep
        // and stands out by 15.
        gear = Union(gear, Turned(f.Box(64, 28, 9, 10, 3), centre, i * 45.0f));
    }
    return Difference(gear, Circle(centre, f.Size(13)));
}

}  // namespace

// Holes are made with Difference, so whatever lies behind the symbol shows through them. The order
// of operations matters: a part added after a cut is not cut.
Shape IconShape(Icon icon, const DesignFrame& f) {
    switch (icon) {
        case Icon::Home: {
            const Shape house =
                Grown(Polygon({f.At(64, 25), f.At(104, 60), f.At(94, 60), f.At(94, 101),
                               f.At(34, 101), f.At(34, 60), f.At(24, 60)}),
                      f.Size(3));
            // The door reaches down to y 105, just past the house's floor at 104, so it is open at
            // the bottom instead of leaving a thin line.
            return Difference(Union(house, f.Box(88, 38, 6, 12, 2)), f.Box(64, 90, 10, 15, 5));
        }
        case Icon::Levels: {
            Shape grid = f.Box(44, 44, 16, 16, 6);
            grid = Union(grid, f.Box(84, 44, 16, 16, 6));
            grid = Union(grid, f.Box(44, 84, 16, 16, 6));
            return Union(grid, f.Box(84, 84, 16, 16, 6));
        }
        case Icon::Restart:
            return ArrowArc(f, {64, 66}, 31, 13, 40, 318);
        case Icon::Next:
            return Union(SoftTriangle(f, {30, 30}, {30, 98}, {82, 64}, 6),
                         Capsule(f.At(96, 34), f.At(96, 94), f.Size(8)));
        case Icon::Play:
            return SoftTriangle(f, {40, 26}, {40, 102}, {104, 64}, 7);
        case Icon::Pause:
            return Union(Capsule(f.At(47, 34), f.At(47, 94), f.Size(11)),
                         Capsule(f.At(81, 34), f.At(81, 94), f.Size(11)));
        case Icon::Settings:
            return Gear(f);
        case Icon::Music:
            return Note(f);
        case Icon::MusicOff:
            return Struck(f, Note(f));
        case Icon::Sound:
            // The waves are centred on 90 degrees, which is to the right, and share the centre
            // (64, 64).
            return Union(Union(Speaker(f), Arc(f.At(64, 64), f.Size(19), f.Size(8), 50, 130)),
                         Arc(f.At(64, 64), f.Size(35), f.Size(8), 45, 135));
        case Icon::SoundOff:
            return Union(Speaker(f), Cross(f, {90, 64}, 12, 5));
        case Icon::Shop: {
            const Shape bag = f.Box(64, 76, 36, 28, 9);
            const Shape handle = Arc(f.At(64, 46), f.Size(17), f.Size(8), -90, 90);
            // The holes sit at 64 - 17 and 64 + 17, straight below the ends of the handle.
            return Difference(Union(bag, handle), Union(Circle(f.At(47, 64), f.Size(4)),
                                                        Circle(f.At(81, 64), f.Size(4))));
        }
        case Icon::Video: {
            const Shape body = f.Box(52, 64, 32, 25, 9);
            const Shape lens = SoftTriangle(f, {80, 64}, {108, 42}, {108, 86}, 4);
            return Difference(Union(body, lens), SoftTriangle(f, {43, 51}, {43, 77}, {65, 64}, 2));
        }
        case Icon::Close:
            return Cross(f, {64, 64}, 26, 10);
        case Icon::Lock: {
            // The half ring stops at y 50, and two legs as wide as its band carry it down to 70,
            // well into the body that starts at 59.
            const Shape shackle = Union(Arc(f.At(64, 50), f.Size(20), f.Size(10), -90, 90),
                                        Union(f.Box(44, 60, 5, 10, 0), f.Box(84, 60, 5, 10, 0)));
            const Shape keyhole = Union(Circle(f.At(64, 80), f.Size(7)), f.Box(64, 90, 3.5f, 9, 2));
            // The keyhole is cut from the body alone, before the shackle joins.
            return Union(shackle, Difference(f.Box(64, 84, 32, 25, 8), keyhole));
        }
        case Icon::Info:
            // The short bar shares the stem's top and right edge, so it sticks out only to the
            // left, like the serif of an i.
            return Union(Circle(f.At(64, 32), f.Size(10)),
                         Union(f.Box(64, 74, 9, 26, 4), f.Box(58, 53, 15, 5, 2)));
        case Icon::User: {
            const Shape head = Circle(f.At(64, 44), f.Size(20));
            // The box keeps y 68 to 104, exactly the upper half of the ellipse, and gives the
            // shoulders a flat base 4 units below the head.
            const Shape shoulders = Intersection(Ellipse(f.At(64, 104), f.Size(38), f.Size(36)),
                                                 f.Box(64, 86, 40, 18, 0));
            return Union(head, shoulders);
        }
    }
    // Reached only by a value outside the enum.
    return Circle(f.At(64, 64), 0.0f);
}

// The name becomes part of the output path, so changing one moves the cooked picture.
std::string IconName(Icon icon) {
    switch (icon) {
        case Icon::Home:
            return "Home";
        case Icon::Levels:
            return "Levels";
        case Icon::Restart:
            return "Restart";
        case Icon::Next:
            return "Next";
        case Icon::Play:
            return "Play";
        case Icon::Pause:
            return "Pause";
        case Icon::Settings:
            return "Settings";
        case Icon::Music:
            return "Music";
        case Icon::MusicOff:
            return "MusicOff";
        case Icon::Sound:
            return "Sound";
        case Icon::SoundOff:
            return "SoundOff";
        case Icon::Shop:
            return "Shop";
        case Icon::Video:
            return "Video";
        case Icon::Close:
            return "Close";
        case Icon::Lock:
            return "Lock";
        case Icon::Info:
            return "Info";
        case Icon::User:
            return "User";
    }
    return "";
}

void CookIcons(CookOutput& output) {
    const DesignFrame f{IconSize / 128.0f};
    // This list is kept by hand: a new symbol needs an entry here as well as a case in IconShape
    // and IconName.
    for (Icon icon : {Icon::Home, Icon::Levels, Icon::Restart, Icon::Next, Icon::Play, Icon::Pause,
                      Icon::Settings, Icon::Music, Icon::MusicOff, Icon::Sound, Icon::SoundOff,
                      Icon::Shop, Icon::Video, Icon::Close, Icon::Lock, Icon::Info, Icon::User}) {
        Image picture(IconSize, IconSize);
        WhiteGlyph(picture, f, IconShape(icon, f));
        output.Picture("Images/UI/Icons/" + IconName(icon), picture);
    }
}

}  // namespace TesselCook
