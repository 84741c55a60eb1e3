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
    // A warm light over the whole tile, so a selected tile stands out even from afar.
    bubble.Fill(f.Box(64, 63, 54, 54, 19),
                Radial(f.At(64, 63), f.Size(70), Hex(0xFFF3C0, 0.1f), Hex(0xFFE082, 0.3f)));
    bubble.Fill(Outline(f.Box(64, 63, 49, 49, 15), f.Size(6)), Solid(Hex(0xFFF1B0, 0.55f)),
                f.Size(8));
    // The gloss: a pale band across the top that fades out before the animal's eyes.
    bubble.Fill(
        Intersection(f.Box(64, 63, 53, 53, 18), Ellipse(f.At(64, 16), f.Size(54), f.Size(26))),
        Linear(f.At(0, 7), Hex(0xFFFFFF, 0.45f), f.At(0, 34), Hex(0xFFFFFF, 0.0f)));
    bubble.Fill(Outline(f.Box(64, 63, 61, 61, 25), f.Size(3)), Solid(Hex(0x5A3A00, 0.55f)));
    bubble.Fill(Outline(f.Box(64, 63, 56, 56, 20), f.Size(10)),
                Linear(f.At(0, 4), Hex(0xFFF59D), f.At(0, 122), Hex(0xFF9800)));
    bubble.Fill(Outline(f.Box(64, 63, 59.5f, 59.5f, 23.5f), f.Size(1.6f)),
                Solid(Hex(0xFFFFFF, 0.7f)));
    const Point spark = f.At(21, 20);
    bubble.Fill(Circle(spark, f.Size(6)), Solid(Hex(0xFFFFFF, 0.6f)), f.Size(7));
    bubble.Fill(Star(spark, f.Size(13), f.Size(3), 4), Solid(Hex(0xFFFFFF)));
    return bubble;
}

void CookTile(CookOutput& output) {
    output.Picture("Images/Icons/Game/Tile/MirelTile", DrawTile(TileSize));
    output.Picture("Images/Icons/Game/Blocks/MirelBubble", DrawBubble(TileSize));
}

}  // namespace TesselCook
