/*
 * Turns emoji glyphs into the pictures of the tile animals. A fixed table gives each animal its
 * glyph, an optional new fur colour and a mark; DrawAnimal applies them in that order, and
 * CookAnimals writes one picture per entry. The entry's name becomes a folder in the resource
 * path, so renaming an animal moves its picture.
 */
#include "AnimalArt.h"

#include "Portrait.h"

namespace TesselCook {

namespace {

constexpr int TileAnimalSize = 128;

// The cat glyph's fur is orange-yellow with darker stripes; the rabbit's is pale grey.
FurRecolour CatFur(Hsl target) {
    return {FurRecolour::Fur::OfHue, 15.0f, 62.0f, target};
}
FurRecolour PaleFur(Hsl target) {
    return {FurRecolour::Fur::Pale, 0.0f, 0.0f, target};
}

// Variants differ in lightness as well as hue, so they stay apart in grey too.
const Hsl Blue{210, 0.80f, 0.44f};
const Hsl Pink{334, 0.85f, 0.80f};

AnimalLook Plain(std::string name, char32_t glyph) {
    return {std::move(name), glyph, std::nullopt, Mark::None};
}

}  // namespace

const std::vector<AnimalLook>& TileAnimals() {
    // Built once, on the first call, so the returned reference stays valid. Looks that share a
    // glyph differ by colour and mark: the four cats have lightness 0.44, 0.60, 0.80 and 0.28. The
    // app icon looks up "Panda" by name and needs that entry.
    static const std::vector<AnimalLook> looks = {
        Plain("Alligator", U'\U0001F40A'),
        Plain("Bear", U'\U0001F43B'),
        Plain("Bee", U'\U0001F41D'),
        {"BirdBlue", U'\U0001F426', FurRecolour{FurRecolour::Fur::OfHue, 185, 230, Blue},
         Mark::Star},
        {"BirdYellow", U'\U0001F425', std::nullopt, Mark::Leaf},
        {"BunnyBlue", U'\U0001F430', PaleFur(Blue), Mark::Star},
        {"BunnyPink", U'\U0001F430', PaleFur(Pink), Mark::Heart},
        {"BunnyWhite", U'\U0001F430', PaleFur({0, 0.0f, 0.93f}), Mark::Flower},
        {"CatBlue", U'\U0001F431', CatFur(Blue), Mark::Star},
        {"CatOrange", U'\U0001F431', CatFur({27, 0.98f, 0.60f}), Mark::Bow},
        {"CatPink", U'\U0001F431', CatFur(Pink), Mark::Heart},
        {"CatPurple", U'\U0001F431', CatFur({274, 0.55f, 0.28f}), Mark::Crown},
        Plain("Cow", U'\U0001F42E'),
        Plain("Deer", U'\U0001F98C'),
        Plain("Dog", U'\U0001F436'),
        Plain("Dolphin", U'\U0001F42C'),
        Plain("Elephant", U'\U0001F418'),
        Plain("Fox", U'\U0001F98A'),
        Plain("Frog", U'\U0001F438'),
        Plain("Giraffe", U'\U0001F992'),
        Plain("Koala", U'\U0001F428'),
        Plain("Mouse", U'\U0001F42D'),
        Plain("Owl", U'\U0001F989'),
        Plain("Panda", U'\U0001F43C'),
        Plain("Penguin", U'\U0001F427'),
        Plain("Pig", U'\U0001F437'),
        Plain("Racoon", U'\U0001F99D'),
        Plain("Sheep", U'\U0001F411'),
    };
    return looks;
}

// The fur is recoloured before the mark is drawn, so the mark keeps its own colours. Multiplying
// before dividing keeps the whole-number margin from vanishing at small sizes: 11 at 128 pixels, 4
// at 48.
Image DrawAnimal(const EmojiFont& font, const AnimalLook& look, int size) {
    Image glyph = font.Glyph(look.glyph);
    if (look.recolour) {
        look.recolour->Apply(glyph);
    }
    Image picture = Portrait(glyph, size, size * 11 / 128);
    DrawMark(picture, look.mark);
    return picture;
}

void CookAnimals(const EmojiFont& font, CookOutput& output) {
    for (const AnimalLook& look : TileAnimals()) {
        output.Picture("Images/Icons/Game/Animals/" + look.name + "/MirelEyesOpen",
                       DrawAnimal(font, look, TileAnimalSize));
    }
}

}  // namespace TesselCook
