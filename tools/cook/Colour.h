#pragma once

#include <cstdint>

namespace TesselCook {

// Red, green, blue and alpha from 0 to 1, alpha not multiplied in.
struct Colour {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    bool operator==(const Colour&) const = default;
};

// Hue in degrees [0, 360), saturation and lightness from 0 to 1.
struct Hsl {
    float h = 0.0f;
    float s = 0.0f;
    float l = 0.0f;
};

// 0xRRGGBB, the way a colour is written in a design note.
Colour Hex(std::uint32_t rgb, float alpha = 1.0f);
Colour WithAlpha(Colour colour, float alpha);
Colour Mix(Colour from, Colour to, float t);
// Perceived brightness (Rec. 709 weights), 0 to 1.
float Luma(Colour colour);

Hsl ToHsl(Colour colour);
Colour FromHsl(Hsl hsl, float alpha = 1.0f);
// The same colour turned round the colour wheel; greys stay grey.
Colour ShiftHue(Colour colour, float degrees);

}  // namespace TesselCook
