#pragma once

#include <optional>
#include <string>
#include <vector>

#include "CookOutput.h"
#include "EmojiFont.h"
#include "FurRecolour.h"
#include "Image.h"
#include "Marks.h"

namespace TesselCook {

// How one picture of an animal is made from an emoji glyph.
struct AnimalLook {
    std::string name;
    char32_t glyph;
    std::optional<FurRecolour> recolour;
    Mark mark = Mark::None;
};

// The 28 tile animals, named as the deal names them.
const std::vector<AnimalLook>& TileAnimals();

// The animal on a transparent square of `size` pixels, with room around it.
Image DrawAnimal(const EmojiFont& font, const AnimalLook& look, int size);

// "Images/Icons/Game/Animals/<kind>/MirelEyesOpen" for every tile animal.
void CookAnimals(const EmojiFont& font, CookOutput& output);

}  // namespace TesselCook
