#include "HomeArt.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "AnimalArt.h"
#include "Painting.h"

namespace TesselCook {

namespace {

constexpr int WordmarkWidth = 1240;
constexpr int WordmarkHeight = 360;
constexpr float TileHalf = 96.0f;
constexpr float Stroke = 19.0f;  // design units of the 128-unit tile

// One letter tile: where it sits, how far it leans and its colour.
struct LetterTile {
    char letter;
    float x;
    float y;
    float degrees;
    std::uint32_t colour;
};

const std::array<LetterTile, 6> Letters = {{
    {'T', 118, 182, -8, 0xFF7A59},
    {'E', 318, 166, 5, 0xFFB82E},
    {'S', 518, 186, -4, 0x5CC96B},
    {'S', 720, 168, 6, 0x33B5E5},
    {'E', 922, 186, -5, 0x8F6BFF},
    {'L', 1122, 170, 7, 0xF25C9A},
}};

// The strokes of a letter in the tile's 128-unit design frame, centred on (64, 64).
Shape LetterShape(char letter, const DesignFrame& f) {
    const float r = f.Size(Stroke / 2);
    auto bar = [&](float x1, float y1, float x2, float y2) {
        return Capsule(f.At(x1, y1), f.At(x2, y2), r);
    };
    switch (letter) {
        case 'T':
            return Union(bar(36, 36, 92, 36), bar(64, 36, 64, 94));
        case 'E':
            return Union(Union(bar(42, 34, 42, 94), bar(42, 34, 88, 34)),
                         Union(bar(42, 64, 80, 64), bar(42, 94, 88, 94)));
        case 'L':
            return Union(bar(44, 32, 44, 94), bar(44, 94, 88, 94));
        default:  // 'S': two bowls that meet in the middle
            return Union(Arc(f.At(64, 48.5f), f.Size(15.5f), f.Size(Stroke), 180, 420),
                         Arc(f.At(64, 79.5f), f.Size(15.5f), f.Size(Stroke), 0, 240));
    }
}

// The letter's frame: the tile's 128 units scaled to its size, then moved into place.
Shape Placed(const Shape& shape, const LetterTile& tile, float unit) {
    const Point at{tile.x - 64 * unit, tile.y - 64 * unit};
    return Turned(Moved(shape, at), {tile.x, tile.y}, tile.degrees);
}

void DrawLetterTile(Image& picture, const LetterTile& tile) {
    const float unit = TileHalf / 59.0f;
    const DesignFrame f{unit};
    const Colour colour = Hex(tile.colour);
    auto box = [&](float cy, float half, float corner) {
        return Placed(f.Box(64, cy, half, half, corner), tile, unit);
    };
    DropShadow(picture, f, box(64, 59, 23), 7, 10, 0.35f);
    // The lip below the face is the tile's thickness.
    picture.Fill(box(66, 59, 23), Solid(Darker(colour, 0.35f)));
    picture.Fill(Placed(Outline(f.Box(64, 61, 59, 59, 23), f.Size(3.5f)), tile, unit),
                 Solid(Hex(0xFFFFFF)));
    picture.Fill(box(61, 57, 21), Linear({0, tile.y - TileHalf}, Lighter(colour, 0.3f),
                                         {0, tile.y + TileHalf}, colour));
    picture.Fill(Placed(Outline(f.Box(64, 61, 52, 52, 17), f.Size(2)), tile, unit),
                 Solid(Hex(0xFFFFFF, 0.35f)));
    const Shape letter = Placed(LetterShape(tile.letter, f), tile, unit);
    picture.Fill(Moved(Grown(letter, f.Size(3)), {0, f.Size(4)}),
                 Solid(WithAlpha(Darker(colour, 0.45f), 0.8f)), 2.0f);
    picture.Fill(Grown(letter, f.Size(3)), Solid(Darker(colour, 0.3f)));
    picture.Fill(letter, Linear({0, tile.y - TileHalf * 0.6f}, Hex(0xFFFFFF),
                                {0, tile.y + TileHalf * 0.6f}, Hex(0xFFF3D6)));
    // A spark of light on the top corner of each tile.
    const Shape spark = Placed(Star(f.At(26, 24), f.Size(9), f.Size(2), 4), tile, unit);
    picture.Fill(spark, Solid(Hex(0xFFFFFF, 0.9f)));
}

constexpr int MeadowWidth = 1080;
constexpr int MeadowHeight = 560;

// A hill as a huge circle whose top shows, with a gradient from its sunny crest down.
Shape Hill(float crestX, float crestY, float radius) {
    return Circle({crestX, crestY + radius}, radius);
}

}  // namespace

Image DrawWordmark() {
    Image picture(WordmarkWidth, WordmarkHeight);
    for (const LetterTile& tile : Letters) {
        DrawLetterTile(picture, tile);
    }
    return picture;
}

Image DrawMeadow() {
    Image picture(MeadowWidth, MeadowHeight);
    const Shape back = Union(Hill(220, 120, 900), Hill(900, 80, 760));
    picture.Fill(back, Linear({0, 80}, Hex(0xA8E07A), {0, MeadowHeight}, Hex(0x6CC257)));
    const Shape front = Union(Hill(540, 250, 1500), Hill(60, 300, 700));
    picture.Fill(front, Linear({0, 250}, Hex(0x8FD65E), {0, MeadowHeight}, Hex(0x4FAE4A)));
    // Flowers scattered over the front hill, placed by a fixed rule so every cook agrees.
    const std::array<std::uint32_t, 4> petals = {0xFFFFFF, 0xFFE27A, 0xFF9CC2, 0xC9B8FF};
    for (int i = 0; i < 34; ++i) {
        const float x = std::fmod(37.0f + i * 131.7f, float(MeadowWidth));
        const float y = 300.0f + std::fmod(i * 71.3f, 240.0f);
        const float size = 7.0f + std::fmod(i * 3.7f, 6.0f);
        for (int petal = 0; petal < 5; ++petal) {
            const float angle = petal * 72.0f * 3.14159265f / 180.0f + i;
            picture.Fill(
                Circle({x + std::cos(angle) * size, y + std::sin(angle) * size}, size * 0.62f),
                Solid(Hex(petals[i % petals.size()])));
        }
        picture.Fill(Circle({x, y}, size * 0.5f), Solid(Hex(0xFFB22E)));
    }
    // Tufts of grass along the crest: three pointed blades each, the outer two leaning out.
    for (int i = 0; i < 24; ++i) {
        const float x = 20.0f + i * 45.0f;
        const float base = 288.0f + 20.0f * std::sin(i * 0.9f) + (i % 3) * 6.0f;
        for (float lean : {-9.0f, 0.0f, 9.0f}) {
            const float height = lean == 0 ? 30.0f : 22.0f;
            picture.Fill(Polygon({{x + lean * 0.3f - 4, base},
                                  {x + lean * 0.3f + 4, base},
                                  {x + lean * 1.4f, base - height}}),
                         Solid(Hex(0x4FA944)));
        }
    }
    return picture;
}

void CookHome(const EmojiFont& font, CookOutput& output) {
    output.Picture("Images/UI/Home/Title", DrawWordmark());
    output.Picture("Images/UI/Home/Meadow", DrawMeadow(), true);
    for (const AnimalLook& look : TileAnimals()) {
        if (look.name == "Panda" || look.name == "Fox" || look.name == "Frog" ||
            look.name == "Pig" || look.name == "BunnyWhite" || look.name == "Penguin") {
            output.Picture("Images/UI/Home/Animals/" + look.name, DrawAnimal(font, look, 320));
        }
    }
}

}  // namespace TesselCook
