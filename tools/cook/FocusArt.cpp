#include "FocusArt.h"

#include "Painting.h"

namespace TesselCook {

namespace {

constexpr int RingSize = 128;

// A warm gold band with a dark rim, so it reads on the pale board as well as on the teal bars,
// and a soft glow that makes it look lit rather than drawn on.
Image FocusRing() {
    Image ring(RingSize, RingSize);
    const DesignFrame f{RingSize / 128.0f};
    const Shape frame = f.Box(64, 64, 52, 52, 22);
    ring.Fill(Outline(frame, f.Size(14)), Solid(Hex(0xFFD34D, 0.45f)), f.Size(7));
    ring.Fill(Outline(frame, f.Size(10)), Solid(Hex(0x0A3A4D, 0.9f)));
    ring.Fill(Outline(frame, f.Size(6)), Vertical(f, 10, Hex(0xFFF08A), 118, Hex(0xFFA726)));
    ring.Fill(Outline(Grown(frame, f.Size(-1.5f)), f.Size(1.2f)), Solid(Hex(0xFFFFFF, 0.75f)));
    return ring;
}

}  // namespace

void CookFocusRing(CookOutput& output) {
    output.Picture("Images/UI/Controls/FocusRing", FocusRing());
}

}  // namespace TesselCook
