#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "AnimalArt.h"
#include "Games/Tessel/Scripts/Level/AnimalKinds.h"

namespace TesselCook {
namespace {

// Every animal the deal can put on a tile needs a picture, in a folder of the same name.
TEST(TileAnimals, MatchTheKindsTheGameDeals) {
    std::vector<std::string> cooked;
    for (const AnimalLook& look : TileAnimals()) {
        cooked.push_back(look.name);
    }
    const std::vector<std::string> dealt(TesselGame::AnimalKinds.begin(),
                                         TesselGame::AnimalKinds.end());
    EXPECT_EQ(cooked, dealt);
}

// Animals drawn from one glyph differ in colour only, unless each wears its own mark.
TEST(TileAnimals, ColourVariantsWearDifferentMarks) {
    std::map<char32_t, std::vector<const AnimalLook*>> families;
    for (const AnimalLook& look : TileAnimals()) {
        families[look.glyph].push_back(&look);
    }
    for (const auto& [glyph, family] : families) {
        if (family.size() < 2) {
            continue;
        }
        std::set<Mark> marks;
        for (const AnimalLook* look : family) {
            EXPECT_NE(look->mark, Mark::None) << look->name;
            marks.insert(look->mark);
        }
        EXPECT_EQ(marks.size(), family.size()) << family.front()->name;
    }
}

}  // namespace
}  // namespace TesselCook
