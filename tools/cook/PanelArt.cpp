/*
 * Paints the popup, toast, dock, slider and toggle pictures in code and hands each one to the cook
 * output under its asset path. A painter creates an Image of fixed size, lays out shapes in a
 * DesignFrame of scale 1 and fills them from back to front, so the order of the calls is the order
 * of the layers. CookPanels is the only way in, and the painters share nothing but the two teal
 * colours.
 */
#include "PanelArt.h"

#include "Painting.h"

namespace TesselCook {

namespace {

const Colour Teal = Hex(0x1F7A99);
const Colour DeepTeal = Hex(0x0F5670);

// Cream with a teal frame; the corners lie within 72 pixels of every edge.
Image PopupPanel() {
    Image panel(256, 256);
    const DesignFrame f{1.0f};
    // The third and fourth numbers are half sizes, so this spans x 8 to 248 and y 12 to 248. The
    // teal face has the same size but sits 4 pixels higher, which leaves a dark lip along the
    // bottom.
    const Shape outer = f.Box(128, 130, 120, 118, 48);
    DropShadow(panel, f, outer, 6, 12, 0.35f);
    panel.Fill(outer, Solid(DeepTeal));
    // The gradient ends, 8 and 244, are the top and bottom of this box (126 - 118 and 126 + 118).
    // Whoever moves the box has to move them too.
    panel.Fill(f.Box(128, 126, 120, 118, 48), Vertical(f, 8, Hex(0x4CC3DF), 244, Teal));
    // Shows only where it sticks out from under the cream: 2 pixels at the sides, 3 at the top and
    // 1 at the bottom.
    panel.Fill(f.Box(128, 128, 108, 106, 38), Solid(Hex(0x0F5670, 0.6f)));
    // These corners reach furthest in, 25 + 36 = 61 pixels from the top, which still fits the
    // limit of 72.
    panel.Fill(f.Box(128, 129, 106, 104, 36), Vertical(f, 24, Hex(0xFFFDF6), 232, Hex(0xFFF1DA)));
    panel.Fill(Outline(f.Box(128, 126, 117, 115, 45), f.Size(2)),
               Vertical(f, 8, Hex(0xFFFFFF, 0.6f), 120, Hex(0xFFFFFF, 0.0f)));
    return panel;
}

// A coral band with folded tails; it stretches sideways only (96 pixels at each end stay).
Image Ribbon() {
    Image ribbon(512, 128);
    const DesignFrame f{1.0f};
    const Shape leftTail =
        Polygon({f.At(4, 44), f.At(64, 44), f.At(64, 108), f.At(4, 108), f.At(26, 76)});
    const Shape rightTail =
        Polygon({f.At(508, 44), f.At(448, 44), f.At(448, 108), f.At(508, 108), f.At(486, 76)});
    const Shape tails = Grown(Union(leftTail, rightTail), f.Size(2));
    DropShadow(ribbon, f, tails, 4, 8, 0.3f);
    ribbon.Fill(tails, Vertical(f, 44, Hex(0xE0566F), 108, Hex(0xB93A55)));
    // The folds where the band turns under.
    ribbon.Fill(Polygon({f.At(48, 84), f.At(72, 84), f.At(72, 108)}), Solid(Hex(0x8E2440)));
    ribbon.Fill(Polygon({f.At(464, 84), f.At(440, 84), f.At(440, 108)}), Solid(Hex(0x8E2440)));
    // Painted after the tails and folds so that it covers their upper parts. Its bottom edge lies
    // at 52 + 36 = 88, 4 pixels below the top of the folds at 84, so no gap opens between them.
    const Shape band = f.Box(256, 52, 208, 36, 10);
    DropShadow(ribbon, f, band, 4, 8, 0.3f);
    ribbon.Fill(band, Vertical(f, 16, Hex(0xFF8FA3), 88, Hex(0xE8506C)));
    ribbon.Fill(Outline(f.Box(256, 52, 202, 30, 6), f.Size(2)), Solid(Hex(0xFFFFFF, 0.45f)));
    // The gloss is fully clear at y = 42, the bottom of its own box, so it ends without a visible
    // line.
    ribbon.Fill(f.Box(256, 32, 196, 10, 6),
                Vertical(f, 22, Hex(0xFFFFFF, 0.35f), 42, Hex(0xFFFFFF, 0.0f)));
    return ribbon;
}

// Dark glass behind light text; corners within 44 pixels of every edge.
Image Toast() {
    Image toast(160, 96);
    const DesignFrame f{1.0f};
    const Shape body = f.Box(80, 47, 76, 42, 38);
    DropShadow(toast, f, body, 3, 8, 0.35f);
    toast.Fill(body, Vertical(f, 5, Hex(0x23313D, 0.9f), 89, Hex(0x141C24, 0.9f)));
    // The box is 1.5 pixels smaller than the glass on each side and the line reaches 0.75
    // outwards, so the light rim stays inside the body.
    toast.Fill(Outline(f.Box(80, 47, 74.5f, 40.5f, 36.5f), f.Size(1.5f)),
               Vertical(f, 5, Hex(0xFFFFFF, 0.35f), 60, Hex(0xFFFFFF, 0.0f)));
    return toast;
}

// The cream pill the level map's corner buttons stand on, so the map that scrolls under them
// stays behind a surface of its own.
Image Dock() {
    Image dock(192, 112);
    const DesignFrame f{1.0f};
    // A corner as large as the half height, 46, turns both ends into half circles.
    const Shape body = f.Box(96, 54, 88, 46, 46);
    DropShadow(dock, f, body, 3, 8, 0.3f);
    dock.Fill(body, Vertical(f, 8, Hex(0xFFF8EC, 0.9f), 100, Hex(0xF1E2C8, 0.9f)));
    dock.Fill(Outline(f.Box(96, 54, 86.5f, 44.5f, 44.5f), f.Size(2.0f)),
              Vertical(f, 8, Hex(0xFFFFFF, 0.8f), 70, Hex(0xFFFFFF, 0.0f)));
    return dock;
}

// Track and fill use the same picture size and the same body, so the two line up when one lies
// over the other.
Image SliderBar(bool fill) {
    Image bar(192, 40);
    const DesignFrame f{1.0f};
    const Shape body = f.Box(96, 20, 92, 14, 14);
    if (fill) {
        bar.Fill(body, Vertical(f, 6, Hex(0x8BE27E), 34, Hex(0x2F9E44)));
        bar.Fill(f.Box(96, 14, 84, 4, 4), Solid(Hex(0xFFFFFF, 0.35f)));
    } else {
        // Laid under the body and 2 pixels wider, this leaves a light rim around the groove.
        bar.Fill(Grown(body, f.Size(2)), Solid(Hex(0xFFFFFF, 0.8f)));
        bar.Fill(body, Vertical(f, 6, Hex(0x0A3A4D, 0.75f), 34, Hex(0x2A6F86, 0.6f)));
    }
    return bar;
}

Image SliderHandle() {
    Image handle(72, 72);
    const DesignFrame f{1.0f};
    DropShadow(handle, f, Circle(f.At(36, 37), f.Size(28)), 3, 6, 0.4f);
    // The face on top is 3 pixels smaller in radius and 1 higher, so the dark rim measures 2
    // pixels at the top and 4 at the bottom.
    handle.Fill(Circle(f.At(36, 36), f.Size(29)), Solid(DeepTeal));
    handle.Fill(Circle(f.At(36, 35), f.Size(26)),
                Radial(f.At(30, 26), f.Size(34), Hex(0xFFFFFF), Hex(0xD5ECF3)));
    handle.Fill(Circle(f.At(36, 35), f.Size(9)), Vertical(f, 26, Hex(0x74CCFF), 44, Hex(0x2F8FE0)));
    return handle;
}

Image ToggleBox() {
    Image box(72, 72);
    const DesignFrame f{1.0f};
    DropShadow(box, f, f.Box(36, 37, 30, 30, 14), 2, 5, 0.35f);
    box.Fill(f.Box(36, 36, 31, 31, 14), Solid(DeepTeal));
    // Darker at the top than at the bottom, the reverse of the raised shapes, so the box looks
    // hollow.
    box.Fill(f.Box(36, 36, 26, 26, 10), Vertical(f, 10, Hex(0xE3F2F6), 62, Hex(0xFFFFFF)));
    return box;
}

Image ToggleCheck() {
    Image check(72, 72);
    const DesignFrame f{1.0f};
    // Both strokes meet at (32, 50) with round ends of equal radius, which makes the joint smooth.
    const Shape mark = Union(Capsule(f.At(20, 38), f.At(32, 50), f.Size(6)),
                             Capsule(f.At(32, 50), f.At(56, 20), f.Size(6)));
    DropShadow(check, f, mark, 2, 4, 0.3f);
    check.Fill(Grown(mark, f.Size(2.5f)), Solid(Hex(0xFFFFFF)));
    check.Fill(mark, Vertical(f, 16, Hex(0x8BE27E), 56, Hex(0x2F9E44)));
    return check;
}

}  // namespace

void CookPanels(CookOutput& output) {
    output.Picture("Images/UI/Popup/Panel", PopupPanel());
    output.Picture("Images/UI/Popup/Ribbon", Ribbon());
    output.Picture("Images/UI/Toast/Panel", Toast());
    output.Picture("Images/UI/LevelMap/Dock", Dock());
    output.Picture("Images/UI/Controls/SliderTrack", SliderBar(false));
    output.Picture("Images/UI/Controls/SliderFill", SliderBar(true));
    output.Picture("Images/UI/Controls/SliderHandle", SliderHandle());
    output.Picture("Images/UI/Controls/ToggleBox", ToggleBox());
    output.Picture("Images/UI/Controls/ToggleCheck", ToggleCheck());
}

}  // namespace TesselCook
