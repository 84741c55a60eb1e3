/*
 * Builds, blends and converts the colours used by the painting code. Changes of hue go through
 * ToHsl and back through FromHsl, which wraps any hue and clamps saturation and lightness, so
 * callers may add degrees freely. Hsl has no alpha, so it has to be passed along separately.
 */
#include "Colour.h"

#include <algorithm>
#include <cmath>

namespace TesselCook {

Colour Hex(std::uint32_t rgb, float alpha) {
    return {((rgb >> 16) & 255) / 255.0f, ((rgb >> 8) & 255) / 255.0f, (rgb & 255) / 255.0f, alpha};
}

Colour WithAlpha(Colour colour, float alpha) {
    colour.a = alpha;
    return colour;
}

// Alpha is blended like the other channels, and t is not clamped, so values outside 0 to 1
// extrapolate.
Colour Mix(Colour from, Colour to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
            from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t};
}

float Luma(Colour colour) {
    return 0.2126f * colour.r + 0.7152f * colour.g + 0.0722f * colour.b;
}

Hsl ToHsl(Colour colour) {
    const float high = std::max({colour.r, colour.g, colour.b});
    const float low = std::min({colour.r, colour.g, colour.b});
    Hsl hsl;
    hsl.l = (high + low) * 0.5f;
    const float chroma = high - low;
    // Greys, black and white included, return with hue and saturation 0; going on would divide by
    // a chroma of zero.
    if (chroma <= 1e-6f) {
        return hsl;
    }
    hsl.s = chroma / (1.0f - std::fabs(2.0f * hsl.l - 1.0f));
    float h;
    if (high == colour.r) {
        h = std::fmod((colour.g - colour.b) / chroma, 6.0f);
    } else if (high == colour.g) {
        h = (colour.b - colour.r) / chroma + 2.0f;
    } else {
        h = (colour.r - colour.g) / chroma + 4.0f;
    }
    hsl.h = h * 60.0f;
    // Reds leaning to blue come out negative: (1, 0, 0.5) gives -0.5, or -30 degrees, which
    // becomes 330.
    if (hsl.h < 0.0f) {
        hsl.h += 360.0f;
    }
    hsl.s = std::clamp(hsl.s, 0.0f, 1.0f);
    return hsl;
}

Colour FromHsl(Hsl hsl, float alpha) {
    // fmod keeps the sign, so 360 is added and the remainder taken again: -30 becomes 330, sector
    // 5.5.
    const float h = std::fmod(std::fmod(hsl.h, 360.0f) + 360.0f, 360.0f) / 60.0f;
    const float s = std::clamp(hsl.s, 0.0f, 1.0f);
    const float l = std::clamp(hsl.l, 0.0f, 1.0f);
    const float chroma = (1.0f - std::fabs(2.0f * l - 1.0f)) * s;
    const float second = chroma * (1.0f - std::fabs(std::fmod(h, 2.0f) - 1.0f));
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    switch (static_cast<int>(h)) {
        case 0:
            r = chroma, g = second;
            break;
        case 1:
            r = second, g = chroma;
            break;
        case 2:
            g = chroma, b = second;
            break;
        case 3:
            g = second, b = chroma;
            break;
        case 4:
            r = second, b = chroma;
            break;
        default:
            r = chroma, b = second;
            break;
    }
    // Lifts all channels to the wanted lightness. For hue 334, saturation 0.85 and lightness 0.80
    // the chroma is 0.34 and the base 0.63, giving about (0.97, 0.63, 0.78).
    const float base = l - chroma * 0.5f;
    return {r + base, g + base, b + base, alpha};
}

Colour ShiftHue(Colour colour, float degrees) {
    Hsl hsl = ToHsl(colour);
    hsl.h += degrees;
    return FromHsl(hsl, colour.a);
}

}  // namespace TesselCook
