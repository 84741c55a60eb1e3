/*
 * Draws the glossy pill and round buttons in layers, from the bottom up: shadow, lip, face, gloss
 * and a thin light rim. Both shapes take their colours from a ButtonColour, whose name also ends
 * the resource path. Each layer partly covers the one before it, so the order of the fills is what
 * makes the button look raised.
 */
#include "ButtonArt.h"

#include "Painting.h"

namespace TesselCook {

namespace {

constexpr int PillWidth = 200;
constexpr int PillHeight = 112;
constexpr int RoundSize = 128;

}  // namespace

ButtonColour GreenButton() {
    return {"Green", Hex(0x8BE27E), Hex(0x3FAE4B), Hex(0x2A8537)};
}
ButtonColour BlueButton() {
    return {"Blue", Hex(0x74CCFF), Hex(0x2F8FE0), Hex(0x1D67AD)};
}
ButtonColour OrangeButton() {
    return {"Orange", Hex(0xFFC763), Hex(0xFF8C1F), Hex(0xC9650A)};
}
ButtonColour GreyButton() {
    return {"Grey", Hex(0xD3DAE0), Hex(0x9AA6B1), Hex(0x737F8A)};
}
ButtonColour RedButton() {
    return {"Red", Hex(0xFF8A80), Hex(0xE5484D), Hex(0xAE2F35)};
}

Image DrawPillButton(int width, int height, const ButtonColour& colour) {
    Image button(width, height);
    // Designed 112 units tall; the width follows the picture.
    const DesignFrame f{height / 112.0f};
    // Half the picture's width in design units: 200 x 112 and 400 x 224 both give 100. Taking 6
    // off leaves room for the shadow at the sides.
    const float middle = width / f.unit * 0.5f;
    const float half = middle - 6;
    DropShadow(button, f, f.Box(middle, 58, half, 46, 36), 4, 8, 0.3f);
    button.Fill(f.Box(middle, 58, half, 46, 36), Solid(colour.lip));
    // The face spans 6 to 94 and the lip beneath it 12 to 104, so a strip of 10 units stays
    // visible as the button's edge.
    button.Fill(f.Box(middle, 50, half, 44, 36), Vertical(f, 6, colour.light, 94, colour.dark));
    button.Fill(f.Box(middle, 30, half - 12, 18, 18),
                Vertical(f, 12, Hex(0xFFFFFF, 0.45f), 48, Hex(0xFFFFFF, 0.05f)));
    button.Fill(Outline(f.Box(middle, 50, half - 2, 42, 34), f.Size(2)),
                Vertical(f, 6, Hex(0xFFFFFF, 0.55f), 60, Hex(0xFFFFFF, 0.0f)));
    return button;
}

Image DrawRoundButton(int size, const ButtonColour& colour, std::optional<Icon> icon) {
    Image button(size, size);
    const DesignFrame f{size / 128.0f};
    DropShadow(button, f, Circle(f.At(64, 66), f.Size(58)), 4, 8, 0.3f);
    button.Fill(Circle(f.At(64, 66), f.Size(58)), Solid(colour.lip));
    // The face ends at 118 and the lip at 124, which leaves 6 units of lip showing below.
    button.Fill(Circle(f.At(64, 61), f.Size(57)), Vertical(f, 4, colour.light, 118, colour.dark));
    button.Fill(Ellipse(f.At(64, 36), f.Size(38), f.Size(22)),
                Vertical(f, 14, Hex(0xFFFFFF, 0.45f), 58, Hex(0xFFFFFF, 0.0f)));
    button.Fill(Outline(Circle(f.At(64, 61), f.Size(54.5f)), f.Size(2)),
                Vertical(f, 4, Hex(0xFFFFFF, 0.6f), 64, Hex(0xFFFFFF, 0.0f)));
    if (icon) {
        // The symbol at 60 % of the button, raised with the face.
        const DesignFrame small{f.unit * 0.6f};
        Image symbol(size, size);
        WhiteGlyph(symbol, small, IconShape(*icon, small));
        // An offset of 0.2 on either side centres a symbol of 0.6, and 3 units less at the top
        // follow the raised face. At 96 pixels that is 19 across and 16 down, after truncation.
        button.Draw(symbol, int(size * 0.2f), int(size * 0.2f - f.Size(3)));
    }
    return button;
}

void CookButtons(CookOutput& output) {
    for (const ButtonColour& colour : {GreenButton(), BlueButton(), OrangeButton(), GreyButton()}) {
        output.Picture("Images/UI/Buttons/" + colour.name,
                       DrawPillButton(PillWidth, PillHeight, colour));
        output.Picture("Images/UI/Buttons/Round" + colour.name,
                       DrawRoundButton(RoundSize, colour, std::nullopt));
    }
    // Red is left out of the loop above because it is used for this button alone.
    output.Picture("Images/UI/Popup/Close", DrawRoundButton(96, RedButton(), Icon::Close));
}

}  // namespace TesselCook
