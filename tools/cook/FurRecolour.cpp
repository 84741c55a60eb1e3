/*
 * Recolours the fur of a picture in two passes. Apply first averages the hue, saturation and
 * lightness of the fur, then shifts each fur pixel by its distance from that average. Both passes
 * ask FurWeight how far a pixel belongs to the fur, so soft edges take only part of the change.
 */
#include "FurRecolour.h"

#include <algorithm>
#include <cmath>

namespace TesselCook {

namespace {

// Rises smoothly from 0 at edge0 to 1 at edge1, which must differ or the division fails.
float SmoothStep(float edge0, float edge1, float x) {
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// Moves lightness `l` as the reference moves from `from` to `to`, keeping black black and white
// white so that darker and lighter shades stay apart.
float MoveLightness(float l, float from, float to) {
    // With from 0.5 and to 0.75, a lightness of 0.6 becomes 1 - 0.4 * 0.25 / 0.5 = 0.8.
    if (to >= from) {
        return 1.0f - (1.0f - l) * (1.0f - to) / std::max(1.0f - from, 1e-3f);
    }
    return l * to / std::max(from, 1e-3f);
}

}  // namespace

float FurRecolour::FurWeight(Colour colour) const {
    const Hsl hsl = ToHsl(colour);
    if (fur == Fur::Pale) {
        return (1.0f - SmoothStep(0.12f, 0.28f, hsl.s)) * SmoothStep(0.35f, 0.5f, hsl.l);
    }
    constexpr float softEdge = 8.0f;
    // A range of 20 to 45 degrees counts fully inside and fades to nothing at 12 and 53.
    const float inWindow = SmoothStep(hueFrom - softEdge, hueFrom, hsl.h) *
                           (1.0f - SmoothStep(hueTo, hueTo + softEdge, hsl.h));
    const float notTooPale =
        lightTo >= 1.0f ? 1.0f : 1.0f - SmoothStep(lightTo - 0.06f, lightTo, hsl.l);
    return inWindow * SmoothStep(0.2f, 0.4f, hsl.s) * SmoothStep(0.12f, 0.25f, hsl.l) * notTooPale;
}

void FurRecolour::Apply(Image& picture) const {
    // The fur's average colour, weighted by how much each pixel is fur and how opaque it is.
    double sumH = 0, sumS = 0, sumL = 0, sumWeight = 0;
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            const Colour c = picture.At(x, y);
            const double w = FurWeight(c) * c.a;
            const Hsl hsl = ToHsl(c);
            // Averaging degrees directly works only while the range stays clear of red: 350 and 10
            // would give 180.
            sumH += hsl.h * w;
            sumS += hsl.s * w;
            sumL += hsl.l * w;
            sumWeight += w;
        }
    }
    // Without fur there is no average to divide out, so the picture stays as it is.
    if (sumWeight <= 0.0) {
        return;
    }
    const Hsl average{float(sumH / sumWeight), float(sumS / sumWeight), float(sumL / sumWeight)};
    picture.Recolour([&](Colour c) {
        const float w = FurWeight(c);
        if (w <= 0.0f) {
            return c;
        }
        const Hsl hsl = ToHsl(c);
        Hsl moved;
        if (fur == Fur::Pale) {
            // Near-grey pixels carry no useful hue, so pale fur takes the target's hue and
            // saturation outright.
            moved.h = target.h;
            moved.s = target.s;
        } else {
            moved.h = target.h + (hsl.h - average.h);
            moved.s = std::clamp(target.s * hsl.s / std::max(average.s, 1e-3f), 0.0f, 1.0f);
        }
        moved.l = MoveLightness(hsl.l, average.l, target.l);
        return Mix(c, FromHsl(moved, c.a), w);
    });
}

}  // namespace TesselCook
