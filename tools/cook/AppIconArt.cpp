#include "AppIconArt.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "AnimalArt.h"
#include "DesignFrame.h"
#include "Painting.h"
#include "TileArt.h"

namespace TesselCook {

namespace {

// The play screen's link line.
constexpr std::uint32_t LinkLine = 0xFD7290;

const AnimalLook& Panda() {
    const std::vector<AnimalLook>& animals = TileAnimals();
    return *std::find_if(animals.begin(), animals.end(),
                         [](const AnimalLook& look) { return look.name == "Panda"; });
}

// One tile with its animal, its centre at (cx, cy) and `half` wide each way, in design units.
void DrawAnimalTile(Image& icon, const EmojiFont& font, const DesignFrame& f, float cx, float cy,
                    float half) {
    const int side = std::max(1, static_cast<int>(std::lround(f.Size(half * 2))));
    const int left = static_cast<int>(std::lround(f.Size(cx - half)));
    const int top = static_cast<int>(std::lround(f.Size(cy - half)));
    icon.Draw(DrawTile(side), left, top);
    icon.Draw(DrawAnimal(font, Panda(), side), left, top);
}

}  // namespace

Image DrawAppIcon(const EmojiFont& font, int size) {
    Image icon(size, size);
    // Designed on 256 units; the rounded square leaves the margin icon themes expect.
    const DesignFrame f{size / 256.0f};
    const Shape plate = f.Box(128, 128, 116, 116, 50);
    DropShadow(icon, f, plate, 4, 6, 0.3f);
    icon.Fill(plate, Vertical(f, 12, Hex(0x5BCBE0), 244, Hex(0x1F7E9A)));
    icon.Fill(Outline(f.Box(128, 128, 110, 110, 44), f.Size(3)),
              Vertical(f, 12, Hex(0xFFFFFF, 0.45f), 140, Hex(0xFFFFFF, 0.0f)));

    // The line runs out of the first tile's right side and turns down into the second's top,
    // as a one-turn join does on the board.
    const Point from = f.At(128, 84);
    const Point corner = f.At(176, 84);
    const Point to = f.At(176, 126);
    const Shape line = Union(Capsule(from, corner, f.Size(7)), Capsule(corner, to, f.Size(7)));
    icon.Fill(Grown(line, f.Size(3)), Solid(Hex(0xFFFFFF, 0.9f)));
    icon.Fill(line, Solid(Hex(LinkLine)));

    DrawAnimalTile(icon, font, f, 80, 84, 50);
    DrawAnimalTile(icon, font, f, 176, 172, 50);
    return icon;
}

void CookAppIcons(const EmojiFont& font, CookOutput& output) {
    for (const int size : AppIconSizes) {
        const std::string folder = std::to_string(size) + "x" + std::to_string(size);
        output.Picture(folder + "/apps/tessel", DrawAppIcon(font, size));
    }
}

void CookWebIcons(const EmojiFont& font, CookOutput& output) {
    for (const int size : WebIconSizes) {
        output.Picture("icon-" + std::to_string(size), DrawAppIcon(font, size));
    }
}

}  // namespace TesselCook
