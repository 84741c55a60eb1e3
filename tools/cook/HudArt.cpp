/*
 * Draws the panels, goal slot, timer parts and pause button of the play screen and hands each to
 * the output. Each helper builds one picture by painting layers from back to front, so the order
 * of the Fill calls decides what stays visible. Coordinates are design units, which DesignFrame
 * scales to pixels.
 */
#include "HudArt.h"

#include "ButtonArt.h"
#include "Painting.h"

namespace TesselCook {

namespace {

constexpr int BarWidth = 192;
constexpr int BarHeight = 160;
constexpr int SlotSize = 128;
constexpr int RingSize = 192;

// A glassy deep-teal panel, the colour family of the tiles, with its corners within 64 pixels
// of every edge.
Image Bar(Colour top, Colour bottom) {
    Image bar(BarWidth, BarHeight);
    // The scale is fixed at 1, so these numbers are pixels and must be changed together with
    // BarWidth and BarHeight.
    const DesignFrame f{1.0f};
    const Shape body = f.Box(96, 78, 90, 72, 44);
    DropShadow(bar, f, body, 5, 10, 0.35f);
    bar.Fill(body, Solid(Hex(0x0A3A4D, 0.95f)));
    // The face covers y 8 to 144 over a dark body from 6 to 150, which leaves a rim of 2 pixels
    // above and 6 below, like a thick lower lip.
    bar.Fill(f.Box(96, 76, 86, 68, 40), Vertical(f, 8, top, 144, bottom));
    bar.Fill(Outline(f.Box(96, 76, 84, 66, 38), f.Size(2.5f)),
             Vertical(f, 8, Hex(0xA8EEFF, 0.8f), 80, Hex(0xA8EEFF, 0.1f)));
    return bar;
}

Image KindSlot() {
    Image slot(SlotSize, SlotSize);
    const DesignFrame f{SlotSize / 128.0f};
    DropShadow(slot, f, f.Box(64, 64, 58, 58, 26), 3, 6, 0.3f);
    slot.Fill(f.Box(64, 63, 59, 59, 26), Solid(Hex(0x0F5670)));
    slot.Fill(f.Box(64, 63, 54, 54, 22),
              Vertical(f, 9, Hex(0xFFFFFF, 0.96f), 117, Hex(0xD9F1F7, 0.96f)));
    // This line is clear at the top and tinted at the bottom, so the slot looks slightly hollow.
    slot.Fill(Outline(f.Box(64, 63, 51, 51, 19), f.Size(2)),
              Vertical(f, 12, Hex(0xFFFFFF, 0.0f), 116, Hex(0x8CCFE0, 0.6f)));
    return slot;
}

// TimerRing and TimerTrack both take their band from here, so the two pictures line up when laid
// over each other.
Shape Ring(const DesignFrame& f) {
    return Outline(Circle(f.At(96, 96), f.Size(80)), f.Size(22));
}

Image TimerRing() {
    Image ring(RingSize, RingSize);
    const DesignFrame f{RingSize / 192.0f};
    ring.Fill(Ring(f), Vertical(f, 6, Hex(0xC6F76E), 186, Hex(0x22BF8C)));
    ring.Fill(Outline(Circle(f.At(96, 96), f.Size(88)), f.Size(2)), Solid(Hex(0xFFFFFF, 0.55f)));
    return ring;
}

Image TimerTrack() {
    Image track(RingSize, RingSize);
    const DesignFrame f{RingSize / 192.0f};
    // Grown by 3 units, the dark layer shows as a border on both sides of the band.
    track.Fill(Grown(Ring(f), f.Size(3)), Solid(Hex(0x0A3A4D, 0.85f)));
    track.Fill(Ring(f), Solid(Hex(0x06293A, 0.6f)));
    return track;
}

Image TimerFace() {
    Image face(RingSize, RingSize);
    const DesignFrame f{RingSize / 192.0f};
    const Point centre = f.At(96, 96);
    face.Fill(Circle(centre, f.Size(68)),
              Radial(f.At(86, 80), f.Size(80), Hex(0xFFFFFF), Hex(0xDDF3F8)));
    // Every mark is the one at twelve o'clock turned by 30 degrees per hour. Hours 0, 3, 6 and 9
    // are 9 units long, the others 5.
    for (int hour = 0; hour < 12; ++hour) {
        const float length = hour % 3 == 0 ? 9.0f : 5.0f;
        face.Fill(
            Turned(Capsule(f.At(96, 36), f.At(96, 36 + length), f.Size(2)), centre, hour * 30.0f),
            Solid(Hex(0x1F7A99, 0.45f)));
    }
    return face;
}

}  // namespace

void CookHud(CookOutput& output) {
    output.Picture("Images/UI/Game/HeaderBar", Bar(Hex(0x2A93B3, 0.94f), Hex(0x11607C, 0.94f)));
    output.Picture("Images/UI/Game/ToolBar", Bar(Hex(0x2386A6, 0.94f), Hex(0x0E526B, 0.94f)));
    output.Picture("Images/UI/Game/KindSlot", KindSlot());
    output.Picture("Images/UI/Game/TimerRing", TimerRing());
    output.Picture("Images/UI/Game/TimerRingTrack", TimerTrack());
    output.Picture("Images/UI/Game/TimerFace", TimerFace());
    output.Picture("Images/UI/Game/Pause", DrawRoundButton(128, OrangeButton(), Icon::Pause));
}

}  // namespace TesselCook
