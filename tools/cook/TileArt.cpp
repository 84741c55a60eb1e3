#include "TileArt.h"

#include "DesignFrame.h"

namespace TesselCook {

namespace {

constexpr int TileSize = 128;

}  // namespace

Image DrawTile(int size) {
    Image tile(size, size);
    const DesignFrame f{size / 128.0f};
    tile.Fill(f.Box(64, 67, 58, 58, 22), Solid(Hex(0x000000, 0.35f)), f.Size(6));
    // The lower lip shows below the face as the tile's thickness.
    tile.Fill(f.Box(64, 65, 59, 59, 23),
              Linear(f.At(0, 70), Hex(0xB4B4B4), f.At(0, 124), Hex(0x8C8C8C)));
    tile.Fill(f.Box(64, 61, 59, 59, 23),
              Linear(f.At(0, 4), Hex(0xFFFFFF), f.At(0, 118), Hex(0xDCDCDC)));
    tile.Fill(f.Box(64, 61, 52, 52, 18),
              Linear(f.At(0, 10), Hex(0xF7F7F7), f.At(0, 112), Hex(0xE6E6E6)));
    tile.Fill(Outline(f.Box(64, 61, 56.5f, 56.5f, 21), f.Size(2.2f)),
              Linear(f.At(0, 4), Hex(0xFFFFFF, 0.95f), f.At(0, 60), Hex(0xFFFFFF, 0.0f)));
    return tile;
}

Image DrawBubble(int size) {
    Image bubble(size, size);
    const DesignFrame f{size / 128.0f};
    bubble.Fill(f.Box(64, 63, 52, 52, 17), Solid(Hex(0xFFF8E1, 0.06f)));
    bubble.Fill(Outline(f.Box(64, 63, 50, 50, 16), f.Size(5)), Solid(Hex(0xFFE9A0, 0.4f)),
                f.Size(7));
    // The gloss: a pale band across the top that fades out before the animal's eyes.
    bubble.Fill(
        Intersection(f.Box(64, 63, 53, 53, 18), Ellipse(f.At(64, 16), f.Size(54), f.Size(26))),
        Linear(f.At(0, 5), Hex(0xFFFFFF, 0.42f), f.At(0, 34), Hex(0xFFFFFF, 0.0f)));
    bubble.Fill(Outline(f.Box(64, 63, 60.5f, 60.5f, 24), f.Size(2.5f)),
                Solid(Hex(0x5A3A00, 0.45f)));
    bubble.Fill(Outline(f.Box(64, 63, 57, 57, 21), f.Size(7)),
                Linear(f.At(0, 4), Hex(0xFFF59D), f.At(0, 122), Hex(0xFFA000)));
    bubble.Fill(Outline(f.Box(64, 63, 57, 57, 21), f.Size(1.6f)), Solid(Hex(0xFFFFFF, 0.65f)));
    const Point spark = f.At(20, 19);
    bubble.Fill(Star(spark, f.Size(11), f.Size(2.5f), 4), Solid(Hex(0xFFFFFF, 0.95f)));
    bubble.Fill(Circle(spark, f.Size(5)), Solid(Hex(0xFFFFFF, 0.5f)), f.Size(6));
    return bubble;
}

void CookTile(CookOutput& output) {
    output.Picture("Images/Icons/Game/Tile/MirelTile", DrawTile(TileSize));
    output.Picture("Images/Icons/Game/Blocks/MirelBubble", DrawBubble(TileSize));
}

}  // namespace TesselCook
