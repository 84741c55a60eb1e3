/*
 * Paints the round level buttons, the animal heads and the padlock as separate pictures and hands
 * each to the output under a fixed name. The ring and disc painters share one 160-pixel square
 * centred on (80, 80), so a ring laid over a disc lines up without offsets. CookLevelMap drives it
 * all, taking disc colours from a table and heads from a list drawn with the emoji font.
 */
#include "LevelMapArt.h"

#include <string>
#include <vector>

#include "AnimalArt.h"
#include "IconArt.h"
#include "Painting.h"
#include "ToolArt.h"

namespace TesselCook {

namespace {

constexpr int CircleSize = 160;
constexpr int HeadSize = 128;

// Fills go from back to front: the shadow, the outline grown by 1.5 in the edge colour, then the
// ring itself, so a thin rim of the edge colour stays visible around the ring.
Image Border(Colour ring, Colour edge) {
    Image border(CircleSize, CircleSize);
    const DesignFrame f{CircleSize / 160.0f};
    const Shape outline = Outline(Circle(f.At(80, 80), f.Size(70)), f.Size(12));
    DropShadow(border, f, outline, 3, 6, 0.3f);
    border.Fill(Grown(outline, f.Size(1.5f)), Solid(edge));
    border.Fill(outline, Vertical(f, 4, Lighter(ring, 0.3f), 156, ring));
    return border;
}

Image Disc(Colour colour) {
    Image disc(CircleSize, CircleSize);
    const DesignFrame f{CircleSize / 160.0f};
    disc.Fill(Circle(f.At(80, 80), f.Size(66)),
              Vertical(f, 14, Lighter(colour, 0.35f), 146, Darker(colour, 0.15f)));
    disc.Fill(Ellipse(f.At(80, 48), f.Size(44), f.Size(24)),
              Vertical(f, 24, Hex(0xFFFFFF, 0.5f), 72, Hex(0xFFFFFF, 0.0f)));
    return disc;
}

Image Glass() {
    Image disc(CircleSize, CircleSize);
    const DesignFrame f{CircleSize / 160.0f};
    disc.Fill(Circle(f.At(80, 80), f.Size(66)), Solid(Hex(0xFFFFFF, 0.3f)));
    // Both whites are translucent and add up where they overlap: 0.4 + 0.3 * 0.6 = 0.58.
    disc.Fill(Outline(Circle(f.At(80, 80), f.Size(63)), f.Size(3)), Solid(Hex(0xFFFFFF, 0.4f)));
    return disc;
}

struct NamedColour {
    const char* name;
    std::uint32_t rgb;
};

const NamedColour DiscColours[] = {
    {"Yellow", 0xFFC928}, {"Violet", 0x8F6BFF},   {"Teal", 0x1FBFB0}, {"Red", 0xF2464B},
    {"Purple", 0xB04FD8}, {"PinkRose", 0xF2607F}, {"Pink", 0xFF8CCB}, {"Orange", 0xFF9330},
    {"Lime", 0x8FD64A},   {"Indigo", 0x4F5BD5},
};

// The names become part of the picture paths, so they must stay exactly as they are, brackets
// included. Three entries share the cat glyph and differ by fur or mark.
std::vector<AnimalLook> Heads() {
    const FurRecolour shibaFur{FurRecolour::Fur::OfHue, 0, 45, {27, 0.9f, 0.55f}, 0.8f};
    const FurRecolour grey{FurRecolour::Fur::OfHue, 15, 62, {210, 0.06f, 0.58f}};
    const FurRecolour pink{FurRecolour::Fur::Pale, 0, 0, {334, 0.85f, 0.8f}};
    return {
        {"MirelShiba", U'\U0001F436', shibaFur, Mark::None},
        {"MirelFrog", U'\U0001F438', std::nullopt, Mark::None},
        {"MirelDevil", U'\U0001F608', std::nullopt, Mark::None},
        {"MirelChicken", U'\U0001F414', std::nullopt, Mark::None},
        {"MirelCatGray", U'\U0001F431', grey, Mark::None},
        {"MirelCat", U'\U0001F431', std::nullopt, Mark::None},
        {"MirelCat(Paws)", U'\U0001F431', std::nullopt, Mark::Paw},
        {"MirelBunnyPink", U'\U0001F430', pink, Mark::None},
        {"MirelPig", U'\U0001F437', std::nullopt, Mark::None},
        {"MirelPenguin", U'\U0001F427', std::nullopt, Mark::None},
    };
}

}  // namespace

void CookLevelMap(const EmojiFont& font, CookOutput& output) {
    output.Picture("Images/Buttons/Circle/MirelCircle", Border(Hex(0xFFFFFF), Hex(0x1F7A99)));
    output.Picture("Images/Buttons/Circle/MirelBorder", Border(Hex(0xB7C1CB), Hex(0x5F6B76)));
    for (const NamedColour& colour : DiscColours) {
        output.Picture(std::string("Images/Buttons/Circle/MirelCircleButton-") + colour.name,
                       Disc(Hex(colour.rgb)));
    }
    output.Picture("Images/Buttons/Circle/MirelCircleButton-Transparent", Glass());
    for (const AnimalLook& head : Heads()) {
        output.Picture("Images/Icons/Icons/AnimalsHead/" + head.name,
                       DrawAnimal(font, head, HeadSize));
    }
    Image lock(96, 96);
    // 96 / 128 = 0.75 shrinks a 128-unit design to 96 pixels. The float literal matters, as
    // integer division would give 0.
    const DesignFrame f{96 / 128.0f};
    ColouredGlyph(lock, f, IconShape(Icon::Lock, f), Hex(0xFFE27A), Hex(0xF0A000));
    output.Picture("Images/UI/LevelMap/Lock", lock);
}

}  // namespace TesselCook
