/*
 * Paints the three effect pictures, an explosion, a soft particle and a sparkle, from circles and
 * stars centred in a square. Each is built up from a wide, faint layer to small, bright ones, so
 * the fills must keep their order. The design unit is one pixel throughout.
 */
#include "EffectArt.h"

#include "Painting.h"

namespace TesselCook {

namespace {

Image Explosion() {
    Image burst(256, 256);
    const DesignFrame f{1.0f};
    const Point centre = f.At(128, 128);
    // The glow is fully transparent at radius 120, 8 pixels short of the edge, so the square never
    // cuts it off.
    burst.Fill(Circle(centre, f.Size(120)),
               Radial(centre, f.Size(120), Hex(0xFFF3C4, 0.75f), Hex(0xFD7290, 0.0f)));
    // A shock ring in the link line's pink.
    burst.Fill(Outline(Circle(centre, f.Size(96)), f.Size(10)), Solid(Hex(0xFF9DB2, 0.55f)),
               f.Size(8));
    burst.Fill(Outline(Circle(centre, f.Size(96)), f.Size(3)), Solid(Hex(0xFFFFFF, 0.8f)));
    // Rays of two lengths between eight points.
    burst.Fill(Star(centre, f.Size(118), f.Size(22), 8, 22.5f), Solid(Hex(0xFFD36E, 0.55f)),
               f.Size(6));
    burst.Fill(Star(centre, f.Size(104), f.Size(18), 4), Solid(Hex(0xFFFFFF, 0.9f)), f.Size(3));
    // Turned by 45 degrees, so its four rays fall between those of the longer star above.
    burst.Fill(Star(centre, f.Size(70), f.Size(14), 4, 45.0f), Solid(Hex(0xFFF3C4, 0.9f)),
               f.Size(3));
    // The gradient runs to 34, past the circle's 30, so the core still has some white at its rim.
    burst.Fill(Circle(centre, f.Size(30)),
               Radial(centre, f.Size(34), Hex(0xFFFFFF), Hex(0xFFFFFF, 0.0f)), f.Size(4));
    const Point dots[] = {{60, 52}, {200, 70}, {212, 186}, {70, 204}, {128, 26}, {30, 128}};
    for (Point dot : dots) {
        burst.Fill(Star(f.At(dot.x, dot.y), f.Size(13), f.Size(3), 4), Solid(Hex(0xFFFFFF, 0.9f)));
    }
    return burst;
}

Image Particle() {
    Image particle(64, 64);
    const DesignFrame f{1.0f};
    // Both ends are white and only the alpha falls, so the particle fades without a change of
    // colour.
    particle.Fill(Circle(f.At(32, 32), f.Size(30)),
                  Radial(f.At(32, 32), f.Size(30), Hex(0xFFFFFF), Hex(0xFFFFFF, 0.0f)));
    return particle;
}

Image Sparkle() {
    Image sparkle(64, 64);
    const DesignFrame f{1.0f};
    const Point centre = f.At(32, 32);
    sparkle.Fill(Circle(centre, f.Size(20)),
                 Radial(centre, f.Size(20), Hex(0xFFFFFF, 0.6f), Hex(0xFFFFFF, 0.0f)));
    sparkle.Fill(Star(centre, f.Size(30), f.Size(5), 4), Solid(Hex(0xFFFFFF)));
    return sparkle;
}

}  // namespace

void CookEffects(CookOutput& output) {
    output.Picture("Images/Effects/Explosion", Explosion());
    output.Picture("Images/Effects/Particle", Particle());
    output.Picture("Images/Effects/Sparkle", Sparkle());
}

}  // namespace TesselCook
